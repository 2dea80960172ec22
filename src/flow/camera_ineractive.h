#pragma once
// The statue intro: the intro camera watches the statue come alive (its sound, its
// animator), then the player's cameras return and the statue is swapped for the two
// hunting monsters. Sequences iner, then iner2.
#include "engine/core/registry.h"

namespace game {

struct CameraIneractive : hf::Component {
  hf::Ref<hf::GameObject> PlayerCamera1;
  hf::Ref<hf::GameObject> PlayerCamera2;
  // The statue's animator, named with its type in the scene ("Statue/AIStart#Animator"):
  // it is switched on to bring the statue to life.
  hf::Ref<hf::Component> AIStart;
  hf::Ref<hf::GameObject> CameraIntro;
  hf::Ref<hf::GameObject> AIStatuya;
  hf::Ref<hf::GameObject> AI01;
  hf::Ref<hf::GameObject> AI02;
  hf::Ref<hf::GameObject> TargetM2;
  hf::Ref<hf::GameObject> SaundS;

  void on_start() override;
  hf::Sequence iner();
  hf::Sequence iner2();

  static void describe(hf::Describe<CameraIneractive>& d) {
    d.field("PlayerCamera1", &CameraIneractive::PlayerCamera1);
    d.field("PlayerCamera2", &CameraIneractive::PlayerCamera2);
    d.field("AIStart", &CameraIneractive::AIStart);
    d.field("CameraIntro", &CameraIneractive::CameraIntro);
    d.field("AIStatuya", &CameraIneractive::AIStatuya);
    d.field("AI01", &CameraIneractive::AI01);
    d.field("AI02", &CameraIneractive::AI02);
    d.field("TargetM2", &CameraIneractive::TargetM2);
    d.field("SaundS", &CameraIneractive::SaundS);
  }
};

}  // namespace game
