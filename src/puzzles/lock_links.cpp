/*
 * Looks the container up afresh on each call, so a changed lockParent takes effect at once.
 */
#include "puzzles/lock_links.h"

#include "engine/core/game_object.h"
#include "puzzles/zmcontainer.h"

namespace game {

Zmcontainer* LockLinks::container() const {
  return lockParent ? lockParent->object().get_component<Zmcontainer>() : nullptr;
}

}  // namespace game

// One class is registered under three names.
HF_COMPONENT_FAMILY(game::LockKind, "Zmlock", "ZmsafeLock", "ZmbombLock")
