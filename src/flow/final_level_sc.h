#pragma once
// The last level's cut: the player freezes, the clip camera plays with its sound, then under
// a dark cut Ruro's pillar goes, the player's view returns and the final hunt begins.
// Sequences Start, then cam (also an operation), then staranim.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/core/registry.h"
#include "engine/render/camera.h"

namespace game {

struct FinalLevelSC : hf::Component {
  hf::Ref<hf::Camera> PlayerCamera1;
  hf::Ref<hf::Camera> PlayerCamera2;
  hf::Ref<hf::GameObject> Pause;
  hf::Ref<hf::GameObject> CameraNG;
  hf::Ref<hf::GameObject> RuroStolb;
  hf::Ref<hf::GameObject> AIPachka;
  hf::Ref<hf::GameObject> CameraKlip;
  hf::AssetRef<hf::AudioClip> touchSound;
  hf::Ref<hf::AudioSource> Sound;
  hf::Ref<hf::GameObject> Friz;
  hf::Ref<hf::GameObject> AntiFriz;
  hf::Ref<hf::GameObject> AI;

  void on_start() override;
  hf::Sequence Start();
  void cam();
  hf::Sequence staranim();

  static void describe(hf::Describe<FinalLevelSC>& d) {
    d.field("PlayerCamera1", &FinalLevelSC::PlayerCamera1);
    d.field("PlayerCamera2", &FinalLevelSC::PlayerCamera2);
    d.field("Pause", &FinalLevelSC::Pause);
    d.field("CameraNG", &FinalLevelSC::CameraNG);
    d.field("RuroStolb", &FinalLevelSC::RuroStolb);
    d.field("AIPachka", &FinalLevelSC::AIPachka);
    d.field("CameraKlip", &FinalLevelSC::CameraKlip);
    d.field("touchSound", &FinalLevelSC::touchSound);
    d.field("Sound", &FinalLevelSC::Sound);
    d.field("Friz", &FinalLevelSC::Friz);
    d.field("AntiFriz", &FinalLevelSC::AntiFriz);
    d.field("AI", &FinalLevelSC::AI);
    d.op("cam", &FinalLevelSC::cam);
  }
};

}  // namespace game
