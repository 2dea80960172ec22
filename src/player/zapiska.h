#pragma once
// The six numbered notes lying in the levels, Zapiska1..Zapiska6: a tap plays the paper's
// sound, adds the note's page to the notebook (both language copies; the pair shows one),
// records the note found under its key and takes it out of the level. One class; the table
// in zapiska.cpp gives each member's key. A note found before can be picked up again.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/core/registry.h"

namespace game {

struct Zapiska : hf::Component {
  hf::Ref<hf::GameObject> ZP;  // the note lying in the level
  hf::Ref<hf::GameObject> RasZPRU, RasZPENG;  // its page in the notebook
  hf::AssetRef<hf::AudioClip> touchSound;
  hf::Ref<hf::AudioSource> Sound;

  void Picap();

  static void describe(hf::Describe<Zapiska>& d) {
    d.field("ZP", &Zapiska::ZP);
    d.field("RasZPRU", &Zapiska::RasZPRU);
    d.field("RasZPENG", &Zapiska::RasZPENG);
    d.field("touchSound", &Zapiska::touchSound);
    d.field("Sound", &Zapiska::Sound);
    d.op("Picap", &Zapiska::Picap);
  }
};

}  // namespace game
