#pragma once
// A level that opens with a camera run through it: under a black cover the intro camera
// starts its run, the screen flashes dark once along the way, and after the run the player,
// the interface and the level's first task take over. Two sequences at once: Anim, StartPlay.
#include "engine/anim/animation_clip.h"
#include "engine/core/assets.h"
#include "engine/core/registry.h"

namespace game {

struct LevelIntroStart : hf::Component {
  hf::Ref<hf::GameObject> PlayerOBJ;
  hf::Ref<hf::GameObject> PlayerHud;
  hf::Ref<hf::GameObject> StartCamera;  // the intro camera, with a clip animation
  hf::Ref<hf::GameObject> HudCamera;    // the interface camera used during the intro
  hf::AssetRef<hf::AnimationClip> CAMRUN;
  hf::Ref<hf::GameObject> BLACK;        // a black cover over the first seconds
  hf::Ref<hf::GameObject> Qest1;        // the level's first task

  void on_start() override;
  hf::Sequence Anim();
  hf::Sequence StartPlay();

  static void describe(hf::Describe<LevelIntroStart>& d) {
    d.field("PlayerOBJ", &LevelIntroStart::PlayerOBJ);
    d.field("PlayerHud", &LevelIntroStart::PlayerHud);
    d.field("StartCamera", &LevelIntroStart::StartCamera);
    d.field("HudCamera", &LevelIntroStart::HudCamera);
    d.field("CAMRUN", &LevelIntroStart::CAMRUN);
    d.field("BLACK", &LevelIntroStart::BLACK);
    d.field("Qest1", &LevelIntroStart::Qest1);
  }
};

}  // namespace game
