#pragma once
// VHS noise: a worn tape. A band of tracking noise drifts up the picture tearing rows
// sideways, the bottom edge frays where the heads switch, and colour bleeds to the right of
// what it belongs to, blurred and a little washed out.
#include "engine/core/registry.h"
#include "engine/render/image_effect.h"

namespace hf {

class VHSNoise final : public ImageEffect {
 public:
  float intensity = 0.7f;
  float color_bleed = 1;
  float tracking_speed = 1;

  EffectSlot slot() const override { return EffectSlot::vhs_noise; }
  void render(PostContext& post) const override;
  static void describe(Describe<VHSNoise>& d);
};

}  // namespace hf
