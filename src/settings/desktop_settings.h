#pragma once
// Applies the desktop page's settings live, each frame: the volumes to the mixer (percent,
// 100 unless set) and, on the player when given, the mouse's inverted Y, the field of view
// of the player's own camera (cut-scene cameras keep theirs) and the head bob. The player prefab carries one;
// a menu scene carries one at its root so the volumes hold there too.
#include "engine/core/registry.h"
#include "engine/fps/first_person_controller.h"
#include "engine/fps/first_person_look.h"
#include "engine/render/camera.h"

namespace game {

struct DesktopSettings : hf::Component {
  static constexpr int min_field_of_view = 60;
  static constexpr int max_field_of_view = 100;

  hf::Ref<hf::FirstPersonLook> look;
  hf::Ref<hf::Camera> camera;
  hf::Ref<hf::FirstPersonController> controller;

  void on_frame() override;
  static void describe(hf::Describe<DesktopSettings>& d) {
    d.field("look", &DesktopSettings::look);
    d.field("camera", &DesktopSettings::camera);
    d.field("controller", &DesktopSettings::controller);
  }
};

}  // namespace game
