#pragma once
// Lets the player push loose physics objects by walking into them (not by landing on them).
#include "engine/core/registry.h"

namespace game {

struct FPSInteraction : hf::Component {
  float pushPower = 2;
  void on_controller_hit(const hf::ControllerHit& hit) override;
  static void describe(hf::Describe<FPSInteraction>& d) {
    d.field("pushPower", &FPSInteraction::pushPower);
  }
};

}  // namespace game
