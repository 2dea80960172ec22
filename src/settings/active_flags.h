#pragma once
// Switching scene objects on and off from settings components. A reference the scene left
// empty (or whose object is gone) is skipped, so a half-built menu never takes the game down.
#include "engine/core/game_object.h"

namespace game {

inline void set_active(const hf::Ref<hf::GameObject>& object, bool active) {
  if (object) object->set_active(active);
}

}  // namespace game
