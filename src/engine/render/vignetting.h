#pragma once
// Vignetting: the corners of the view sink into darkness, and colours split slightly towards
// the edges as through an old lens, closing the world in around the player.
#include "engine/core/registry.h"
#include "engine/render/image_effect.h"

namespace hf {

class Vignetting final : public ImageEffect {
 public:
  float intensity = 0.75f;
  float smoothness = 0.5f;
  float chromatic_aberration = 0.5f;

  EffectSlot slot() const override { return EffectSlot::vignetting; }
  void render(PostContext& post) const override;
  static void describe(Describe<Vignetting>& d);
};

}  // namespace hf
