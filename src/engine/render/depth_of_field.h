#pragma once
// Depth of field: what lies at the focal distance stays sharp; nearer and farther things
// melt into soft discs, like a cheap lens focused on what is in front of the player.
#include "engine/core/registry.h"
#include "engine/render/image_effect.h"

namespace hf {

class DepthOfField final : public ImageEffect {
 public:
  float focal_distance = 2.5f;  // metres
  float focal_range = 1;        // metres either side that stay sharp
  float max_blur = 6;           // disc radius in pixels of a 720-line picture

  EffectSlot slot() const override { return EffectSlot::depth_of_field; }
  void render(PostContext& post) const override;
  static void describe(Describe<DepthOfField>& d);
};

}  // namespace hf
