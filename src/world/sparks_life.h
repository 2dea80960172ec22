#pragma once
// Sparks that live `LifeTime` seconds, counted in physics steps: Sparks01 then destroys its
// own object, SparksLifeOff switches `off` off (and keeps switching it off).
#include "engine/core/registry.h"

namespace game {

struct SparksLife : hf::Component {
  float LifeTime = 5.1f;
  hf::Ref<hf::GameObject> off;
  void on_physics_step() override;
  static void describe(hf::Describe<SparksLife>& d) {
    d.field("LifeTime", &SparksLife::LifeTime);
    d.field("off", &SparksLife::off);
  }

 private:
  float RespawnTime = 0;
};

}  // namespace game
