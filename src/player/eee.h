#pragma once
// The ending's camera cut: as it starts, the two cameras it names are switched off.
#include "engine/core/registry.h"
#include "engine/render/camera.h"

namespace game {

struct EEE : hf::Component {
  hf::Ref<hf::Camera> Camera1, Camera2;

  void on_start() override {
    for (auto* c : {&Camera1, &Camera2})
      if (*c) (*c)->set_enabled(false);
  }

  static void describe(hf::Describe<EEE>& d) {
    d.field("Camera1", &EEE::Camera1);
    d.field("Camera2", &EEE::Camera2);
  }
};

}  // namespace game
