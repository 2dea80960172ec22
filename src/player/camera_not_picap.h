#pragma once
// Whether the handheld camera came along: as the level starts, the camera's switch is shown
// if "Camera" is 1 and its placeholder otherwise (a missing key counts as not picked up).
#include "engine/core/registry.h"

namespace game {

struct CameraNotPicap : hf::Component {
  hf::Ref<hf::GameObject> CameraNot, CameraRender;

  void on_start() override;

  static void describe(hf::Describe<CameraNotPicap>& d) {
    d.field("CameraNot", &CameraNotPicap::CameraNot);
    d.field("CameraRender", &CameraNotPicap::CameraRender);
  }
};

}  // namespace game
