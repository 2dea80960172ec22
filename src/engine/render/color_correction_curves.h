#pragma once
// Colour-correction curves: each channel is mapped through its own curve (input 0..1 to
// output 0..1), then saturation is scaled. The default curves give the camcorder's hard,
// video look: crushed blacks, hot highlights and blue-grey shadows.
#include "engine/core/registry.h"
#include "engine/render/image_effect.h"

namespace hf {

class ColorCorrectionCurves final : public ImageEffect {
 public:
  Curve red{{{0, 0}, {0.3f, 0.2f}, {0.7f, 0.8f}, {1, 1}}};
  Curve green{{{0, 0}, {0.3f, 0.23f}, {0.7f, 0.78f}, {1, 1}}};
  Curve blue{{{0, 0.05f}, {0.3f, 0.3f}, {0.7f, 0.72f}, {1, 0.95f}}};
  float saturation = 0.9f;

  EffectSlot slot() const override { return EffectSlot::color_correction_curves; }
  void render(PostContext& post) const override;
  static void describe(Describe<ColorCorrectionCurves>& d);
};

}  // namespace hf
