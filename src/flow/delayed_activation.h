#pragma once
// Wakes an object a while after this one wakes: LW2-1 (its "Win") and ClearDataL1 (its
// "Batt"), one class; the table in delayed_activation.cpp gives each member's delay.
#include "engine/core/registry.h"

namespace game {

struct DelayedActivation : hf::Component {
  hf::Ref<hf::GameObject> target;  // "Win" or "Batt" in the scene, by member

  void on_start() override;
  hf::Sequence activate_later();

  static void describe(hf::Describe<DelayedActivation>& d) {
    d.field("Win", &DelayedActivation::target);
    d.field("Batt", &DelayedActivation::target);
  }
};

}  // namespace game
