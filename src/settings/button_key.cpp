#include "settings/button_key.h"

#include "engine/core/game_object.h"
#include "engine/fps/player_control.h"
#include "engine/gui/ui_button.h"
#include "engine/input/input.h"

namespace game {

bool ButtonKey::pad_pressed() {
  const hf::Input& in = hf::input();
  if (pad.empty()) return false;
  if (hf::Input::is_pad_button(pad)) return in.pad_button_down(pad);
  bool down = in.pad_axis(pad) > 0.5f;
  bool pressed = down && !trigger_was_down_;
  trigger_was_down_ = down;
  return pressed;
}

void ButtonKey::on_frame() {
  const hf::Input& in = hf::input();
  hf::KeyCode key = in.bound_key(action);
  bool pressed = pad_pressed();  // read every frame, so a trigger's edge is its own
  pressed = (key != hf::key_none && in.key_down(key)) || pressed;
  if (!pressed || !hf::player_in_control()) return;
  auto* button = object().get_component<hf::UIButton>();
  if (button && button->interactable && button->is_active_and_enabled()) button->click();
}

HF_COMPONENT(ButtonKey, "ButtonKey")

}  // namespace game
