#pragma once
// An object that lives for deadTime seconds after it first becomes active.
#include "engine/core/registry.h"

namespace game {

struct BL_DeadTime : hf::Component {
  float deadTime = 0;

  void on_create() override;

  static void describe(hf::Describe<BL_DeadTime>& d) { d.field("deadTime", &BL_DeadTime::deadTime); }
};

}  // namespace game
