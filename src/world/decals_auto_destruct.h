#pragma once
// A decal (a footprint, a splash) that goes `destructionTime` seconds after its first frame.
#include "engine/core/registry.h"

namespace game {

struct DecalsAutoDestruct : hf::Component {
  float destructionTime = 10;
  void on_start() override;
  static void describe(hf::Describe<DecalsAutoDestruct>& d) {
    d.field("destructionTime", &DecalsAutoDestruct::destructionTime).min(0);
  }
};

}  // namespace game
