#pragma once
// A siren that dies away: 50.493 s after the first frame its volume steps down to 0.2, 0.1
// and 0, three seconds apart, and a second later the component's object goes.
#include "engine/audio/audio_source.h"
#include "engine/core/registry.h"

namespace game {

struct SirenaOFF : hf::Component {
  hf::Ref<hf::AudioSource> Sirena;
  void on_start() override;
  static void describe(hf::Describe<SirenaOFF>& d) { d.field("Sirena", &SirenaOFF::Sirena); }

 private:
  hf::Sequence die_away();
};

}  // namespace game
