#pragma once
// From its first frame, waits `TimeOBJ` seconds and switches `OBJ` on.
#include "engine/core/registry.h"

namespace game {

struct TimeActObj : hf::Component {
  float TimeOBJ = 0;
  hf::Ref<hf::GameObject> OBJ;
  void on_start() override { start_sequence(switch_on_later()); }
  static void describe(hf::Describe<TimeActObj>& d) {
    d.field("TimeOBJ", &TimeActObj::TimeOBJ);
    d.field("OBJ", &TimeActObj::OBJ);
  }

 private:
  hf::Sequence switch_on_later();
};

}  // namespace game
