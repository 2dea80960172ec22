/*
 * Reparents one object when the player enters; an empty `parentObject` returns before fired_ is
 * set, so the trigger is not used up.
 */
#include "world/set_parent_on_enter.h"

#include "engine/core/engine.h"
#include "world/trigger_tags.h"

namespace game {

void setParentOnEnter::on_trigger_enter(hf::Collider& other) {
  if (!is_player(other) || fired_ || !parentObject) return;
  parentObject->transform().set_parent(parentTo ? &parentTo->transform() : nullptr, true);
  if (selfDestroy) {
    fired_ = true;
    hf::destroy(object());
  }
}

}  // namespace game

HF_COMPONENT(game::setParentOnEnter, "setParentOnEnter")
