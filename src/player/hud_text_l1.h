#pragma once
// Level 1's opening lines on the HUD: four texts, one after another, each for its time.
#include "engine/core/registry.h"

namespace game {

struct HudTextL1 : hf::Component {
  hf::Ref<hf::GameObject> Text0, Text1, Text2, Text3;

  void on_start() override { start_sequence(show()); }

  static void describe(hf::Describe<HudTextL1>& d) {
    d.field("Text0", &HudTextL1::Text0);
    d.field("Text1", &HudTextL1::Text1);
    d.field("Text2", &HudTextL1::Text2);
    d.field("Text3", &HudTextL1::Text3);
  }

 private:
  hf::Sequence show();
};

}  // namespace game
