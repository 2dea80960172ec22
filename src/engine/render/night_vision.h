#pragma once
// Night vision, as through the camcorder's infrared mode: the dark is lifted into a bright
// phosphor green, with live grain, faint scan lines and a tube's dark rim.
#include "engine/core/registry.h"
#include "engine/render/image_effect.h"

namespace hf {

class NightVision final : public ImageEffect {
 public:
  float brightness = 4;    // how strongly dim light is amplified
  Color tint{0.35f, 1.0f, 0.4f, 1};
  float grain = 0.25f;
  float scanlines = 0.15f;
  float vignette = 0.7f;

  EffectSlot slot() const override { return EffectSlot::night_vision; }
  void render(PostContext& post) const override;
  static void describe(Describe<NightVision>& d);
};

}  // namespace hf
