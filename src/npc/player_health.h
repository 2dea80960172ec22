#pragma once
// A simple player's health for the NPC kit's arena: the kit's characters and projectiles send
// it "SubtractHealth". At 0 the player drops to physics layer 9, where the kit's characters
// no longer take it for a target, and its character motor stops answering the controls.
#include "engine/core/registry.h"

namespace game {

struct PlayerHealth : hf::Component {
  float health = 100;

  void SubtractHealth(float healthAmount) { health -= healthAmount; }
  void on_frame() override;
  static void describe(hf::Describe<PlayerHealth>& d) {
    d.field("health", &PlayerHealth::health);
    d.op("SubtractHealth", &PlayerHealth::SubtractHealth);
  }
};

}  // namespace game
