#pragma once
// One raven takes off crying and flies away along its path, once, from start: the take-off,
// the cry (`SaundOpen` on `Sound` at 0.8), the flight while the path plays its clip; then the
// path object (with the bird on it) is removed. This object stays.
#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"

namespace game {

struct WoronZadUP : hf::Component {
  hf::Ref<hf::GameObject> Woron, WoronRUT;
  hf::AssetRef<hf::AnimationClip> WorAnimWzlet, WorAnimFliy, RUTAnim;
  hf::Ref<hf::GameObject> Sound;  // with an AudioSource
  hf::AssetRef<hf::AudioClip> SaundOpen;

  void on_start() override { start_sequence(fly_off()); }
  void die();
  static void describe(hf::Describe<WoronZadUP>& d) {
    d.field("Woron", &WoronZadUP::Woron);
    d.field("WoronRUT", &WoronZadUP::WoronRUT);
    d.field("WorAnimWzlet", &WoronZadUP::WorAnimWzlet);
    d.field("WorAnimFliy", &WoronZadUP::WorAnimFliy);
    d.field("RUTAnim", &WoronZadUP::RUTAnim);
    d.field("Sound", &WoronZadUP::Sound);
    d.field("SaundOpen", &WoronZadUP::SaundOpen);
    d.op("die", &WoronZadUP::die);
  }

 private:
  hf::Sequence fly_off();
};

}  // namespace game
