#pragma once
// Mannequins that move: on start `MMAnim` plays `ManikenAnim` on `Maniken`; `MMAnimL7` plays it
// on `Maniken`, `Maniken1` and `Maniken2`, in that order.
#include "engine/anim/animation_clip.h"
#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"

namespace game {

struct MMAnim : hf::Component {
  hf::Ref<hf::GameObject> Maniken;
  hf::AssetRef<hf::AnimationClip> ManikenAnim;
  void on_start() override;
  static void describe(hf::Describe<MMAnim>& d) {
    d.field("Maniken", &MMAnim::Maniken);
    d.field("ManikenAnim", &MMAnim::ManikenAnim);
  }
};

struct MMAnimL7 : hf::Component {
  hf::Ref<hf::GameObject> Maniken, Maniken1, Maniken2;
  hf::AssetRef<hf::AnimationClip> ManikenAnim;
  void on_start() override;
  static void describe(hf::Describe<MMAnimL7>& d) {
    d.field("Maniken", &MMAnimL7::Maniken);
    d.field("Maniken1", &MMAnimL7::Maniken1);
    d.field("Maniken2", &MMAnimL7::Maniken2);
    d.field("ManikenAnim", &MMAnimL7::ManikenAnim);
  }
};

}  // namespace game
