#pragma once
// The use prompt under the centre dot: while the player has control and looks, within reach,
// at something a press acts on that names what it does, its UILabel reads "E — open" (the
// use key's name and the binding's prompt, in the stored language); with touch in use it
// names the action alone, for the on-screen USE button. Otherwise it is blank.
#include <string>

#include "engine/core/registry.h"

namespace game {

struct UsePrompt : hf::Component {
  void on_frame() override;
  static void describe(hf::Describe<UsePrompt>&) {}

  // The prompt's text this frame ("" when there is nothing to use).
  static std::string text_now();
};

}  // namespace game
