#pragma once
// When the player walks in, once: `Serdce` comes on and `OBJ` plays its clip named "AnimOBJ";
// then the trigger goes. The `AnimOBJ` field is kept for the scenes but the clip is found
// by name.
#include "engine/anim/animation_clip.h"
#include "engine/core/assets.h"
#include "engine/core/registry.h"

namespace game {

struct TriggerAnimation : hf::Component {
  hf::AssetRef<hf::AnimationClip> AnimOBJ;
  hf::Ref<hf::GameObject> OBJ;
  hf::Ref<hf::GameObject> Serdce;
  void on_trigger_enter(hf::Collider& other) override;
  static void describe(hf::Describe<TriggerAnimation>& d) {
    d.field("AnimOBJ", &TriggerAnimation::AnimOBJ);
    d.field("OBJ", &TriggerAnimation::OBJ);
    d.field("Serdce", &TriggerAnimation::Serdce);
  }

 private:
  bool triggerEnter = false;
};

}  // namespace game
