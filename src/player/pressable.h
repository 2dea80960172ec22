#pragma once
// Whether taps reach an object: a 3D object's collider is switched on or off, and a HUD
// widget, which has no collider, has its button made interactable or not (it still catches
// the press, so nothing behind it is pressed).
#include "engine/core/game_object.h"
#include "engine/gui/ui_button.h"
#include "engine/physics/collider.h"

namespace game {

inline void set_pressable(const hf::Ref<hf::GameObject>& object, bool pressable) {
  if (!object) return;
  if (auto* collider = object->get_component<hf::Collider>()) collider->set_enabled(pressable);
  if (auto* button = object->get_component<hf::UIButton>()) button->interactable = pressable;
}

}  // namespace game
