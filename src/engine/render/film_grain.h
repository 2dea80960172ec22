#pragma once
// Film grain and scratches: old, damaged film. Coarse grain boils over the picture at a
// strength that jumps between the minimum and maximum every frame, thin scratches flash down
// the length of the frame, and the exposure flickers.
#include "engine/core/registry.h"
#include "engine/render/image_effect.h"

namespace hf {

class FilmGrain final : public ImageEffect {
 public:
  float grainIntensityMin = 0.1f;
  float grainIntensityMax = 0.2f;
  float grain_size = 2;  // pixels of a 720-line picture
  float scratch_intensity = 0.5f;
  float flicker = 0.05f;

  EffectSlot slot() const override { return EffectSlot::film_grain; }
  void render(PostContext& post) const override;
  static void describe(Describe<FilmGrain>& d);
};

}  // namespace hf
