#pragma once
// The ending's camera cut: the player's controls and cameras go, the ending camera takes
// over behind a second of dark. The scene binds Picap.
#include "engine/core/registry.h"
#include "engine/render/camera.h"

namespace game {

struct EndGame : hf::Component {
  hf::Ref<hf::GameObject> Freez;
  hf::Ref<hf::GameObject> Run;
  hf::Ref<hf::GameObject> Pause;
  hf::Ref<hf::Camera> Camera1;
  hf::Ref<hf::Camera> Camera2;
  hf::Ref<hf::GameObject> CameraIntro;

  void Picap() { start_sequence("Picap", cut_to_the_ending()); }
  hf::Sequence cut_to_the_ending();

  static void describe(hf::Describe<EndGame>& d) {
    d.field("Freez", &EndGame::Freez);
    d.field("Run", &EndGame::Run);
    d.field("Pause", &EndGame::Pause);
    d.field("Camera1", &EndGame::Camera1);
    d.field("Camera2", &EndGame::Camera2);
    d.field("CameraIntro", &EndGame::CameraIntro);
    d.op("Picap", &EndGame::Picap);
  }
};

}  // namespace game
