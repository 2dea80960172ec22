#pragma once
// A short cut-scene through a second camera, started as its object comes on: the player is
// held, the screen darkens, the cut-scene camera and its caption show for a while, and the
// player's camera comes back through another darkening. Camera1 holds the shot 5 s and
// Camera1L3 6 s: one class, the table in camera_cut.cpp.
#include "engine/core/registry.h"
#include "engine/render/camera.h"

namespace game {

struct CameraCut : hf::Component {
  hf::Ref<hf::GameObject> TextHud;       // the caption
  hf::Ref<hf::GameObject> CameraAnim;    // the cut-scene camera rig
  hf::Ref<hf::Camera> PlayerCamera1;
  hf::Ref<hf::GameObject> Friz, AntiFriz;  // hold the player, let go

  void on_start() override { start_sequence(play()); }

  static void describe(hf::Describe<CameraCut>& d) {
    d.field("TextHud", &CameraCut::TextHud);
    d.field("CameraAnim", &CameraCut::CameraAnim);
    d.field("PlayerCamera1", &CameraCut::PlayerCamera1);
    d.field("Friz", &CameraCut::Friz);
    d.field("AntiFriz", &CameraCut::AntiFriz);
  }

 private:
  hf::Sequence play();
};

}  // namespace game
