#pragma once
// Level 10's goal reached: the screen darkens and the object that leads on wakes.
#include "engine/core/registry.h"

namespace game {

struct LevelL10OK : hf::Component {
  hf::Ref<hf::GameObject> NextLevel;

  void Picap();

  static void describe(hf::Describe<LevelL10OK>& d) {
    d.field("NextLevel", &LevelL10OK::NextLevel);
    d.op("Picap", &LevelL10OK::Picap);
  }
};

}  // namespace game
