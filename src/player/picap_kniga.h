#pragma once
// Level 6's book: taking it sends the message, silences the cat, lets Ruro in, adds both
// copies of the notebook pages it brings and swaps the monkey for its other self.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/registry.h"

namespace game {

struct PicapKniga : hf::Component {
  hf::Ref<hf::GameObject> Kniga, Cat, Ruro;
  hf::Ref<hf::GameObject> ZapRU, ZapENG, RasRU, RasENG;  // notebook pages, both languages
  hf::Ref<hf::AudioSource> Player;
  hf::AssetRef<hf::AudioClip> KnigaPicap;
  hf::Ref<hf::GameObject> SMS, ObezyanaON, ObezyanaOFF;

  void Picap();

  static void describe(hf::Describe<PicapKniga>& d) {
    d.field("Kniga", &PicapKniga::Kniga);
    d.field("Cat", &PicapKniga::Cat);
    d.field("Ruro", &PicapKniga::Ruro);
    d.field("ZapRU", &PicapKniga::ZapRU);
    d.field("ZapENG", &PicapKniga::ZapENG);
    d.field("RasRU", &PicapKniga::RasRU);
    d.field("RasENG", &PicapKniga::RasENG);
    d.field("Player", &PicapKniga::Player);
    d.field("KnigaPicap", &PicapKniga::KnigaPicap);
    d.field("SMS", &PicapKniga::SMS);
    d.field("ObezyanaON", &PicapKniga::ObezyanaON);
    d.field("ObezyanaOFF", &PicapKniga::ObezyanaOFF);
    d.op("Picap", &PicapKniga::Picap);
  }
};

}  // namespace game
