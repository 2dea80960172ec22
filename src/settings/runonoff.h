#pragma once
// The on-screen run button appears only once running has been unlocked by the medical kit;
// until then its locked placeholder stands in its place.
#include "engine/core/registry.h"

namespace game {

struct RUNONOFF : hf::Component {
  hf::Ref<hf::GameObject> RUNON;
  hf::Ref<hf::GameObject> RUNOFF;

  void on_start() override;

  static void describe(hf::Describe<RUNONOFF>& d) {
    d.field("RUNON", &RUNONOFF::RUNON);
    d.field("RUNOFF", &RUNONOFF::RUNOFF);
  }
};

}  // namespace game
