/*
 * Each frame on_frame resolves the bound key, joins its press with the pad's, updates the hint and
 * clicks the button if it is usable. Input is sampled before usability is tested, so a press made
 * while the button is held back is dropped, not delivered later. The trigger's last state and the
 * hint's last key carry over between frames.
 */
#include "settings/button_key.h"

#include <cctype>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/fps/player_control.h"
#include "engine/gui/ui_button.h"
#include "engine/gui/ui_label.h"
#include "engine/input/input.h"
#include "flow/object_refs.h"
#include "settings/on_screen_controls.h"

namespace game {

// An action wins over a key; an empty or unknown key name gives key_none, which on_frame treats as
// no key.
hf::KeyCode ButtonKey::current_key() const {
  if (!action.empty()) return hf::input().bound_key(action);
  return key.empty() ? hf::key_none : hf::key_from_name(key).value_or(hf::key_none);
}

void ButtonKey::on_start() {
  if (action.empty() && !key.empty() && !hf::key_from_name(key))
    hf::log_warning("{}: ButtonKey's key '{}' names no key", object().path(), key);
}

bool ButtonKey::usable() const {
  auto* button = get_component<hf::UIButton>();
  return button && button->interactable && button->is_active_and_enabled() && hf::player_in_control();
}

bool ButtonKey::pad_pressed() {
  const hf::Input& in = hf::input();
  if (pad.empty()) return false;
  if (hf::Input::is_pad_button(pad)) return in.pad_button_down(pad);
  // Turns an axis into one press per pull: readings of 0.4, 0.6 and 0.8 give false, true, false.
  bool down = in.pad_axis(pad) > 0.5f;
  bool pressed = down && !trigger_was_down_;
  trigger_was_down_ = down;
  return pressed;
}

// The cap names the key as it is bound now, so a rebinding shows at once.
void ButtonKey::show_hint(bool on, hf::KeyCode code) {
  if (!hint) return;
  if (on && code != hint_key_) {
    if (auto* label = hint->get_component<hf::UILabel>()) {
      std::string cap = hf::key_name(code);
      for (char& c : cap) c = char(std::toupper(static_cast<unsigned char>(c)));
      label->text = cap;
    }
    hint_key_ = code;
  }
  set_active(hint, on);
}

void ButtonKey::on_frame() {
  hf::KeyCode code = current_key();
  bool pressed = pad_pressed();  // read every frame, so a trigger's edge is its own
  pressed = (code != hf::key_none && hf::input().key_down(code)) || pressed;
  bool can = usable();
  show_hint(can && code != hf::key_none && !OnScreenControls::wanted(), code);
  if (pressed && can) get_component<hf::UIButton>()->click();
}

// No on_frame runs while disabled, so a hint left on would stay on screen.
void ButtonKey::on_disable() { set_active(hint, false); }

HF_COMPONENT(ButtonKey, "ButtonKey")

}  // namespace game
