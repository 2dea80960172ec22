#pragma once
// Level 1's closing film: Max appears, the animated camera takes over from the player's, the
// witch and the ravens come, and the level is won.
#include "engine/core/registry.h"
#include "engine/render/camera.h"

namespace game {

struct IntroRolikL1 : hf::Component {
  hf::Ref<hf::Camera> CAM1;
  hf::Ref<hf::Camera> CAM2;
  hf::Ref<hf::GameObject> CameraAnim;
  hf::Ref<hf::GameObject> Max;
  hf::Ref<hf::GameObject> Vedma;
  hf::Ref<hf::GameObject> Voroni;
  hf::Ref<hf::GameObject> WinLevel;

  void on_start() override;
  hf::Sequence Intro();
  void win();

  static void describe(hf::Describe<IntroRolikL1>& d) {
    d.field("CAM1", &IntroRolikL1::CAM1);
    d.field("CAM2", &IntroRolikL1::CAM2);
    d.field("CameraAnim", &IntroRolikL1::CameraAnim);
    d.field("Max", &IntroRolikL1::Max);
    d.field("Vedma", &IntroRolikL1::Vedma);
    d.field("Voroni", &IntroRolikL1::Voroni);
    d.field("WinLevel", &IntroRolikL1::WinLevel);
    d.op("win", &IntroRolikL1::win);
  }
};

}  // namespace game
