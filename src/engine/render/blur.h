#pragma once
// Blur: the whole view goes soft, as when the player is out of breath or dazed.
#include "engine/core/registry.h"
#include "engine/render/image_effect.h"

namespace hf {

class Blur final : public ImageEffect {
 public:
  int iterations = 3;
  float spread = 1;

  EffectSlot slot() const override { return EffectSlot::blur; }
  void render(PostContext& post) const override;
  static void describe(Describe<Blur>& d);
};

}  // namespace hf
