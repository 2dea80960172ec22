#pragma once
// An intro watched with the player frozen: the player's cameras give way to the intro camera
// and its actor for twelve seconds, then everything is handed back and the player thaws.
// Sequences Up, then UP2.
#include "engine/core/registry.h"
#include "engine/render/camera.h"

namespace game {

struct StartCameraIntro : hf::Component {
  hf::Ref<hf::GameObject> CamIntro;
  hf::Ref<hf::GameObject> Max;
  hf::Ref<hf::GameObject> Freez;    // activated when the intro starts
  hf::Ref<hf::GameObject> UnFreez;  // activated when it ends
  hf::Ref<hf::Camera> PlayerCamera1;
  hf::Ref<hf::Camera> PlayerCamera2;
  hf::Ref<hf::GameObject> Pause;

  void on_start() override;
  hf::Sequence Up();
  hf::Sequence UP2();

  static void describe(hf::Describe<StartCameraIntro>& d) {
    d.field("CamIntro", &StartCameraIntro::CamIntro);
    d.field("Max", &StartCameraIntro::Max);
    d.field("Freez", &StartCameraIntro::Freez);
    d.field("UnFreez", &StartCameraIntro::UnFreez);
    d.field("PlayerCamera1", &StartCameraIntro::PlayerCamera1);
    d.field("PlayerCamera2", &StartCameraIntro::PlayerCamera2);
    d.field("Pause", &StartCameraIntro::Pause);
  }
};

}  // namespace game
