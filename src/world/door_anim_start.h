#pragma once
// A door that swings open on its own first frame (through `AnimationStart`): AnimStart with its
// sound at `openvolum`, AnimationStartL6 silently.
#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"
#include "engine/core/registry.h"

namespace game {

struct DoorAnimStart : hf::Component {
  hf::Ref<hf::GameObject> Door;
  hf::AssetRef<hf::AnimationClip> DoorOpen;
  hf::AssetRef<hf::AudioClip> openSound;
  float openvolum = 0;
  void on_start() override;
  void AnimationStart();
  static void describe(hf::Describe<DoorAnimStart>& d) {
    d.field("Door", &DoorAnimStart::Door);
    d.field("DoorOpen", &DoorAnimStart::DoorOpen);
    d.field("openSound", &DoorAnimStart::openSound);
    d.field("openvolum", &DoorAnimStart::openvolum).min(0).max(1);
    d.op("AnimationStart", &DoorAnimStart::AnimationStart);
  }
};

}  // namespace game
