/*
 * Switches HUD controls and cameras on or off for the puzzles. A null control or camera is
 * skipped, so the result of camera_of_tagged can go straight to set_camera_enabled.
 */
#include "puzzles/hud_controls.h"

#include "engine/core/engine.h"
#include "engine/fps/touch_joystick.h"
#include "engine/gui/ui_button.h"

namespace game {

void set_control_live(hf::GameObject* control, bool live) {
  if (!control) return;
  // Covers every button and stick on the object itself; unlike the camera lookup, it does not
  // search the children.
  for (auto* b : control->get_components<hf::UIButton>()) b->interactable = live;
  for (auto* j : control->get_components<hf::TouchJoystick>()) j->set_enabled(live);
}

void set_controls_live(std::initializer_list<hf::GameObject*> controls, bool live) {
  for (auto* c : controls) set_control_live(c, live);
}

void set_camera_enabled(hf::Camera* camera, bool enabled) {
  if (camera) camera->set_enabled(enabled);
}

hf::Camera* camera_of_tagged(std::string_view tag) {
  hf::GameObject* o = hf::find_with_tag(tag);
  return o ? o->get_component_in_children<hf::Camera>() : nullptr;
}

}  // namespace game
