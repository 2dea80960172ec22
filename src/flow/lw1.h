#pragma once
// A level goal that only darkens the screen when it wakes; the level's wiring does the rest.
#include "engine/core/registry.h"

namespace game {

struct LW1 : hf::Component {
  // Kept for the scenes that set them; the darkening needs neither.
  hf::Ref<hf::GameObject> Win1;
  hf::Ref<hf::GameObject> Win2;

  void on_start() override;

  static void describe(hf::Describe<LW1>& d) {
    d.field("Win1", &LW1::Win1);
    d.field("Win2", &LW1::Win2);
  }
};

}  // namespace game
