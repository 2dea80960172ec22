#pragma once
// A gate the player touches open (`TouchPl`): the touch point goes, the gate plays its clip
// and its sound plays at 0.6 on the `Sound` object.
#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"
#include "engine/core/registry.h"

namespace game {

struct VorotaOpen : hf::Component {
  hf::Ref<hf::GameObject> TouchOBJ;
  hf::Ref<hf::GameObject> Vorota;
  hf::AssetRef<hf::AnimationClip> VorAnim;
  hf::Ref<hf::GameObject> Sound;
  hf::AssetRef<hf::AudioClip> SaundOpen;
  void TouchPl();
  static void describe(hf::Describe<VorotaOpen>& d) {
    d.field("TouchOBJ", &VorotaOpen::TouchOBJ);
    d.field("Vorota", &VorotaOpen::Vorota);
    d.field("VorAnim", &VorotaOpen::VorAnim);
    d.field("Sound", &VorotaOpen::Sound);
    d.field("SaundOpen", &VorotaOpen::SaundOpen);
    d.op("TouchPl", &VorotaOpen::TouchPl);
  }
};

}  // namespace game
