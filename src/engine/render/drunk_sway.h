#pragma once
// Drunken sway: the view rolls and breathes, waves ripple through it and a ghost of the
// picture drifts beside it, so the player sees double and cannot stand straight.
#include "engine/core/registry.h"
#include "engine/render/image_effect.h"

namespace hf {

class DrunkSway final : public ImageEffect {
 public:
  float amount = 1;
  float speed = 1;

  EffectSlot slot() const override { return EffectSlot::drunk_sway; }
  void render(PostContext& post) const override;
  static void describe(Describe<DrunkSway>& d);
};

}  // namespace hf
