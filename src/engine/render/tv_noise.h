#pragma once
// TV noise: a bad analogue signal. Snow crawls over the picture, scan lines show, rows
// shiver sideways and a dark bar with a bright edge rolls slowly down the screen.
#include "engine/core/registry.h"
#include "engine/render/image_effect.h"

namespace hf {

class TVNoise final : public ImageEffect {
 public:
  float intensity = 0.6f;
  float speed = 1;  // of the rolling bar

  EffectSlot slot() const override { return EffectSlot::tv_noise; }
  void render(PostContext& post) const override;
  static void describe(Describe<TVNoise>& d);
};

}  // namespace hf
