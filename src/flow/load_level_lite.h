#pragma once
// The way from the main menu to the "Lite" scene: darkens the screen when its object wakes;
// the scene starts `load` (by a message) to go on.
#include "engine/core/registry.h"

namespace game {

struct LoadLevelLite : hf::Component {
  void on_start() override;
  void load();
  static void describe(hf::Describe<LoadLevelLite>& d) { d.op("load", &LoadLevelLite::load); }
};

}  // namespace game
