#pragma once
// The drunken sway of a dazed player: half a second after AmnesiaON the view sways and the
// heart beats; a second after AmnesiaOFF both stop. Each plays its sound.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/core/registry.h"

namespace game {

struct AmnesiaEffect : hf::Component {
  hf::Ref<hf::GameObject> PlayerCamera;  // with the sway effect
  hf::Ref<hf::GameObject> SaundSerdce;   // the heartbeat
  hf::Ref<hf::AudioSource> SaundEffect;
  hf::AssetRef<hf::AudioClip> Zvuk, Zvuk2;  // coming round, going under

  void AmnesiaON() { start_sequence(sway(true, 0.5)); }
  void AmnesiaOFF() { start_sequence(sway(false, 1)); }

  static void describe(hf::Describe<AmnesiaEffect>& d) {
    d.field("PlayerCamera", &AmnesiaEffect::PlayerCamera);
    d.field("SaundSerdce", &AmnesiaEffect::SaundSerdce);
    d.field("SaundEffect", &AmnesiaEffect::SaundEffect);
    d.field("Zvuk", &AmnesiaEffect::Zvuk);
    d.field("Zvuk2", &AmnesiaEffect::Zvuk2);
    d.op("AmnesiaON", &AmnesiaEffect::AmnesiaON);
    d.op("AmnesiaOFF", &AmnesiaEffect::AmnesiaOFF);
  }

 private:
  hf::Sequence sway(bool on, double after);
};

}  // namespace game
