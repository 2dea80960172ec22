#pragma once
// Every time the player walks in: one floor's lights on, the other's off.
#include "engine/core/registry.h"

namespace game {

struct toggleFloorLights : hf::Component {
  hf::Ref<hf::GameObject> floorToActivate;
  hf::Ref<hf::GameObject> floorToDeactivate;
  void on_trigger_enter(hf::Collider& other) override;
  static void describe(hf::Describe<toggleFloorLights>& d) {
    d.field("floorToActivate", &toggleFloorLights::floorToActivate);
    d.field("floorToDeactivate", &toggleFloorLights::floorToDeactivate);
  }
};

}  // namespace game
