#pragma once
// The game's normal look: a cold, drained grade. Colour is pulled towards grey, the whole
// picture is pushed towards steel blue, contrast is raised and the shadows get a faint
// blue-green lift, so dark corners read as cold rather than black.
#include "engine/core/registry.h"
#include "engine/render/image_effect.h"

namespace hf {

class ColorGrading final : public ImageEffect {
 public:
  float exposure = 1.0f;
  float saturation = 0.45f;
  float contrast = 1.15f;
  Color tint{0.8f, 0.93f, 1.12f, 1};      // multiplies the picture
  Color shadows{0.01f, 0.03f, 0.045f, 1};  // added to the darks

  EffectSlot slot() const override { return EffectSlot::color_grading; }
  void render(PostContext& post) const override;
  static void describe(Describe<ColorGrading>& d);
};

}  // namespace hf
