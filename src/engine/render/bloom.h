#pragma once
// Bloom: bright lamps, screens and glowing edges bleed a soft halo into the dark around them.
#include "engine/core/registry.h"
#include "engine/render/image_effect.h"

namespace hf {

class Bloom final : public ImageEffect {
 public:
  float threshold = 0.7f;  // brightness where glow begins
  float intensity = 1.0f;
  float radius = 1.5f;

  EffectSlot slot() const override { return EffectSlot::bloom; }
  void render(PostContext& post) const override;
  static void describe(Describe<Bloom>& d);
};

}  // namespace hf
