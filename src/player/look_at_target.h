#pragma once
// Turns its object to face `playerTarget`, every physics step.
#include "engine/core/registry.h"
#include "engine/core/transform.h"

namespace game {

struct LookAtTarget : hf::Component {
  hf::Ref<hf::Transform> playerTarget;
  void on_physics_step() override {
    if (playerTarget) transform().look_at(*playerTarget);
  }
  static void describe(hf::Describe<LookAtTarget>& d) {
    d.field("playerTarget", &LookAtTarget::playerTarget);
  }
};

}  // namespace game
