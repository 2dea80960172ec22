#pragma once
// The credits' three fixed cameras, one after another: the first for 5 s, the second for
// 3 s, the third for 5 s (component "Test").
#include "engine/core/registry.h"

namespace game {

struct CameraCuts : hf::Component {
  hf::Ref<hf::GameObject> Camera1, Camera2, Camera3;

  void on_start() override { start_sequence(cut()); }

  static void describe(hf::Describe<CameraCuts>& d) {
    d.field("Camera1", &CameraCuts::Camera1);
    d.field("Camera2", &CameraCuts::Camera2);
    d.field("Camera3", &CameraCuts::Camera3);
  }

 private:
  hf::Sequence cut();
};

}  // namespace game
