#pragma once
// A perched raven that caws: for ever from start, idle 2, idle, a caw (`SaundOpen` on `Sound`
// at 0.6) and a 2.18 s rest.
#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"

namespace game {

struct WoronZad : hf::Component {
  hf::Ref<hf::GameObject> Woron;  // with an Animation
  hf::AssetRef<hf::AnimationClip> WorAnimIdle, WorAnimIdle2;
  hf::Ref<hf::GameObject> Sound;  // with an AudioSource
  hf::AssetRef<hf::AudioClip> SaundOpen;

  void on_start() override { start_sequence("wor", wor()); }
  static void describe(hf::Describe<WoronZad>& d) {
    d.field("Woron", &WoronZad::Woron);
    d.field("WorAnimIdle", &WoronZad::WorAnimIdle);
    d.field("WorAnimIdle2", &WoronZad::WorAnimIdle2);
    d.field("Sound", &WoronZad::Sound);
    d.field("SaundOpen", &WoronZad::SaundOpen);
  }

 private:
  hf::Sequence wor();
};

}  // namespace game
