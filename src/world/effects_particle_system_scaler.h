#pragma once
// The size an effect was authored at, for the tools that scale it: it remembers its scale on
// its first frame as the one it started at, and does nothing else.
#include "engine/core/registry.h"

namespace game {

struct EffectsParticleSystemScaler : hf::Component {
  float particlesScale = 1;
  void on_start() override { oldScale = particlesScale; }
  float started_at() const { return oldScale; }
  static void describe(hf::Describe<EffectsParticleSystemScaler>& d) {
    d.field("particlesScale", &EffectsParticleSystemScaler::particlesScale);
  }

 private:
  float oldScale = 1;
};

}  // namespace game
