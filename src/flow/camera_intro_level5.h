#pragma once
// Level 5's opening: the intro camera shows the way in with its sound, the screen clears,
// then the player's cameras come back together with the first target and the message.
#include "engine/core/registry.h"

namespace game {

struct CameraIntroLevel5 : hf::Component {
  hf::Ref<hf::GameObject> PlayerCamera1;
  hf::Ref<hf::GameObject> PlayerCamera2;
  hf::Ref<hf::GameObject> CameraIntro;
  hf::Ref<hf::GameObject> TargetM2;
  hf::Ref<hf::GameObject> SaundS;
  hf::Ref<hf::GameObject> RUSENGSMS;
  hf::Ref<hf::GameObject> RUZ;
  hf::Ref<hf::GameObject> ENZ;

  void on_start() override;
  hf::Sequence intro();

  static void describe(hf::Describe<CameraIntroLevel5>& d) {
    d.field("PlayerCamera1", &CameraIntroLevel5::PlayerCamera1);
    d.field("PlayerCamera2", &CameraIntroLevel5::PlayerCamera2);
    d.field("CameraIntro", &CameraIntroLevel5::CameraIntro);
    d.field("TargetM2", &CameraIntroLevel5::TargetM2);
    d.field("SaundS", &CameraIntroLevel5::SaundS);
    d.field("RUSENGSMS", &CameraIntroLevel5::RUSENGSMS);
    d.field("RUZ", &CameraIntroLevel5::RUZ);
    d.field("ENZ", &CameraIntroLevel5::ENZ);
  }
};

}  // namespace game
