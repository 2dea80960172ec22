#pragma once
// A surface that burns away from the scene's start: each frame the slice falls by
// `dissolveSpeed` × frame time and its own material's "_DissolvePower" follows, until the
// power is below -0.5. The material names the dissolve shader and its pattern itself.
#include "engine/core/registry.h"
#include "world/dissolve.h"

namespace game {

struct DissolveOnSceneLoad : hf::Component {
  float dissolveSpeed = 0.1f;
  void on_start() override;
  void on_frame() override;
  static void describe(hf::Describe<DissolveOnSceneLoad>& d) {
    d.field("dissolveSpeed", &DissolveOnSceneLoad::dissolveSpeed);
  }

 private:
  Dissolve burn;
  bool dissolve = false;
};

}  // namespace game
