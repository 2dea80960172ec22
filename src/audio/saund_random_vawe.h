#pragma once
// A level's background of occasional sounds: ten clips in a fixed order, each with its own
// pause before and after, played once each on `SaundPlay`'s audio source at `openvolum`, and
// round again from the first after the tenth, for as long as the object is active. Nothing
// is drawn at random, and two clips never overlap. The cycle starts once per component: an
// object switched off and on again stays quiet.
#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"
#include "engine/core/registry.h"

namespace game {

struct SaundRandomVawe : hf::Component {
  static constexpr int kSteps = 10;
  hf::Ref<hf::GameObject> SaundPlay;
  hf::AssetRef<hf::AudioClip> Sound1, Sound2, Sound3, Sound4, Sound5, Sound6, Sound7, Sound8, Sound9, Sound10;
  float openvolum = 0;

  void on_start() override;
  void StartPlay1() { start_step(0); }
  void StartPlay2() { start_step(1); }
  void StartPlay3() { start_step(2); }
  void StartPlay4() { start_step(3); }
  void StartPlay5() { start_step(4); }
  void StartPlay6() { start_step(5); }
  void StartPlay7() { start_step(6); }
  void StartPlay8() { start_step(7); }
  void StartPlay9() { start_step(8); }
  void StartPlay10() { start_step(9); }
  void StartPlay11() { start_step(0); }  // round again
  static void describe(hf::Describe<SaundRandomVawe>& d);

 private:
  void start_step(int step);
  hf::Sequence play_step(int step);
};

}  // namespace game
