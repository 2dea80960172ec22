#pragma once
// Captions on screen: while the "Captions" option is on, every sound playing that the caption
// table knows shows its text, in the stored language, at the bottom of the screen for as long
// as it plays, with an arrow for the side it comes from (none when it is ahead, behind, or
// not placed in the world). The player prefab's HUD carries one.
#include <string>
#include <vector>

#include "engine/core/registry.h"

namespace game {

struct Captions : hf::Component {
  // The lines shown this frame, oldest sound first ("← [a door slams]").
  static std::vector<std::string> lines_now();

  void on_gui() override;
  static void describe(hf::Describe<Captions>&) {}
};

}  // namespace game
