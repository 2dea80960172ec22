#pragma once
// A HUD button's key for the desktop, where the touch-only buttons are away: the key presses
// the button as a tap would, while the player has control and the button could be tapped, and
// `hint` (a key cap; its label is given the key's name) shows while the touch controls are not
// wanted, so the screen says which key does what the phone's button would.
#include <string>

#include "engine/core/registry.h"
#include "engine/gui/ui_button.h"

namespace game {

struct ButtonKey : hf::Component {
  std::string key;
  hf::Ref<hf::GameObject> hint;

  void on_start() override;
  void on_frame() override;
  void on_disable() override;
  static void describe(hf::Describe<ButtonKey>& d) {
    d.field("key", &ButtonKey::key);
    d.field("hint", &ButtonKey::hint);
  }

 private:
  bool usable() const;
};

}  // namespace game
