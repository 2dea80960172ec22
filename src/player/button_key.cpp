/*
 * Presses the UI button on the same object from a key and keeps the key hint in step with it.
 * usable() is worked out once a frame and governs both; on_disable() hides the hint itself rather
 * than leave that to on_frame().
 */
#include "player/button_key.h"

#include <cctype>

#include "engine/core/game_object.h"
#include "engine/fps/player_control.h"
#include "engine/gui/ui_label.h"
#include "engine/input/input.h"
#include "flow/object_refs.h"
#include "settings/on_screen_controls.h"

namespace game {

void ButtonKey::on_start() {
  if (!hint) return;
  if (auto* label = hint->get_component<hf::UILabel>()) {
    std::string cap = key;
    // toupper() is undefined for most negative values, so the char is made unsigned first.
    for (char& c : cap) c = char(std::toupper(static_cast<unsigned char>(c)));
    label->text = cap;
  }
}

bool ButtonKey::usable() const {
  auto* button = get_component<hf::UIButton>();
  return button && button->is_active_and_enabled() && button->interactable && hf::player_in_control();
}

void ButtonKey::on_frame() {
  bool can = usable();
  set_active(hint, can && !OnScreenControls::wanted());
  // can is true only when the button exists, so the pointer needs no test here.
  if (can && !key.empty() && hf::input().key_down(key)) get_component<hf::UIButton>()->click();
}

void ButtonKey::on_disable() { set_active(hint, false); }

}  // namespace game

HF_COMPONENT(game::ButtonKey, "ButtonKey")
