#pragma once
// The on-screen controls (the stick, the pause, camera, use and run buttons) as a UI group:
// shown while the player plays by touch and hidden after a key or the mouse, or always or
// never, as the "On-screen controls" option says; hidden whatever it says while the player
// has no control (a cut-scene freezes the player or switches its camera off).
#include "engine/gui/ui_group.h"

namespace game {

enum class OnScreenControlsMode { automatic = 0, always = 1, never = 2 };

struct OnScreenControls : hf::UIGroup {
  static OnScreenControlsMode mode();
  static void set_mode(OnScreenControlsMode mode);
  // Whether the option and the last input ask for the touch controls (shown() adds that the
  // player has control); the desktop's key hints show while they do not.
  static bool wanted();

  bool shown() const override;
  static void describe(hf::Describe<OnScreenControls>&) {}
};

}  // namespace game
