#pragma once
// A HUD button that a rebindable key presses too (the camcorder's record button on R, the
// handheld camera's switch on C), and a gamepad's button or trigger (`pad`, by SDL's name; a
// trigger presses past half way): each clicks it as a tap would, while the player has control
// and the button takes presses, so a button held back by a cut-scene or by what it drives (the
// camcorder coming up) stays as still for them as for a finger.
#include <string>

#include "engine/core/registry.h"

namespace game {

struct ButtonKey : hf::Component {
  std::string action;  // one of Input::rebindable
  std::string pad;     // a gamepad button or trigger; empty for none

  void on_frame() override;
  static void describe(hf::Describe<ButtonKey>& d) {
    d.field("action", &ButtonKey::action);
    d.field("pad", &ButtonKey::pad);
  }

 private:
  bool pad_pressed();
  bool trigger_was_down_ = false;
};

}  // namespace game
