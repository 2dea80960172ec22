#pragma once
// A HUD button that a key presses too, for the desktop, where the touch-only buttons are away:
// a rebindable `action` (the camcorder's record button on R, the handheld camera's switch on C)
// or a fixed `key` (the bag on I, its icons on 1 2 3), and a gamepad's button or trigger (`pad`,
// by SDL's name; a trigger presses past half way). Each clicks the button as a tap would, while
// the player has control and the button takes presses, so a button held back by a cut-scene or
// by what it drives (the camcorder coming up) stays as still for them as for a finger. `hint`
// (a key cap; its label is given the key's name) shows while the touch controls are not wanted,
// so the screen says which key does what the phone's button would.
#include <string>

#include "engine/core/registry.h"
#include "engine/input/key_code.h"

namespace game {

struct ButtonKey : hf::Component {
  std::string action;  // one of Input::rebindable; empty for a fixed key
  std::string key;     // a key by name, when there is no action
  std::string pad;     // a gamepad button or trigger; empty for none
  hf::Ref<hf::GameObject> hint;

  void on_start() override;
  void on_frame() override;
  void on_disable() override;
  static void describe(hf::Describe<ButtonKey>& d) {
    d.field("action", &ButtonKey::action);
    d.field("key", &ButtonKey::key);
    d.field("pad", &ButtonKey::pad);
    d.field("hint", &ButtonKey::hint);
  }

 private:
  hf::KeyCode current_key() const;
  bool usable() const;
  bool pad_pressed();
  void show_hint(bool on, hf::KeyCode key);
  bool trigger_was_down_ = false;
  hf::KeyCode hint_key_ = hf::key_none;  // the key the hint's label names
};

}  // namespace game
