#pragma once
// The scare that ends level 4's road into level 5: the player freezes, the cut camera shows
// Ruro, and after a moment of dark the way on is switched on. Up runs on start, then Horror.
#include "engine/core/registry.h"
#include "engine/render/camera.h"

namespace game {

struct IntroLevel5 : hf::Component {
  hf::Ref<hf::Camera> Camera1;
  hf::Ref<hf::Camera> Camera2;
  hf::Ref<hf::GameObject> CameraON;
  hf::Ref<hf::GameObject> Ruro;
  hf::Ref<hf::GameObject> Friz;
  hf::Ref<hf::GameObject> NextLevel;

  void on_start() override { Up(); }
  void Up();
  hf::Sequence Horror();

  static void describe(hf::Describe<IntroLevel5>& d) {
    d.field("Camera1", &IntroLevel5::Camera1);
    d.field("Camera2", &IntroLevel5::Camera2);
    d.field("CameraON", &IntroLevel5::CameraON);
    d.field("Ruro", &IntroLevel5::Ruro);
    d.field("Friz", &IntroLevel5::Friz);
    d.field("NextLevel", &IntroLevel5::NextLevel);
    d.op("Up", &IntroLevel5::Up);
  }
};

}  // namespace game
