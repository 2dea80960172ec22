#pragma once
// A level that opens on its intro camera: the actor plays out the scene, then under a dark
// cut the intro camera and the actor go and the player takes over. StarLevel and
// StartLevel6, one class; StartLevel6 also shows `Up` a little after the player is back.
#include "engine/core/registry.h"

namespace game {

struct StarLevel : hf::Component {
  hf::Ref<hf::GameObject> CamIntro;
  hf::Ref<hf::GameObject> Player;
  hf::Ref<hf::GameObject> Hud;
  hf::Ref<hf::GameObject> Max;  // the intro's actor
  hf::Ref<hf::GameObject> Up;   // StartLevel6 only

  void on_start() override;
  hf::Sequence intro();

  static void describe(hf::Describe<StarLevel>& d) {
    d.field("CamIntro", &StarLevel::CamIntro);
    d.field("Player", &StarLevel::Player);
    d.field("Hud", &StarLevel::Hud);
    d.field("Max", &StarLevel::Max);
    d.field("Up", &StarLevel::Up);
  }
};

}  // namespace game
