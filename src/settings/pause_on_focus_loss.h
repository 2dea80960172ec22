#pragma once
// Opens the level's pause menu when the window loses the focus while the player has control,
// unless the "PauseOnFocusLoss" option is off: alt-tabbing away never leaves the player
// walking into the dark. Sends `TargetMessage` to `Target` (the pause menu's Invoke).
#include <string>

#include "engine/core/registry.h"

namespace game {

struct PauseOnFocusLoss : hf::Component {
  hf::Ref<hf::GameObject> Target;
  std::string TargetMessage = "Invoke";

  void on_frame() override;
  static void describe(hf::Describe<PauseOnFocusLoss>& d) {
    d.field("Target", &PauseOnFocusLoss::Target);
    d.field("TargetMessage", &PauseOnFocusLoss::TargetMessage);
  }
};

}  // namespace game
