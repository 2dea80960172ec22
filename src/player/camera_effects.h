#pragma once
// Switching one image effect of the player's camera (night vision, colour grading, blur...)
// on or off. A camera without that effect is left alone.
#include "engine/core/game_object.h"

namespace game {

template <class Effect>
void switch_effect(const hf::Ref<hf::GameObject>& camera, bool on) {
  if (!camera) return;
  if (auto* effect = camera->get_component<Effect>()) effect->set_enabled(on);
}

}  // namespace game
