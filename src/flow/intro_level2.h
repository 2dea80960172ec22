#pragma once
// Level 2's opening: the pause control and the player's camera go and the intro object
// plays in their place.
#include "engine/core/registry.h"
#include "engine/render/camera.h"

namespace game {

struct IntroLevel2 : hf::Component {
  hf::Ref<hf::Camera> Camera1;
  hf::Ref<hf::GameObject> Pause;
  hf::Ref<hf::GameObject> IntroOBJ;

  void on_start() override;

  static void describe(hf::Describe<IntroLevel2>& d) {
    d.field("Camera1", &IntroLevel2::Camera1);
    d.field("Pause", &IntroLevel2::Pause);
    d.field("IntroOBJ", &IntroLevel2::IntroOBJ);
  }
};

}  // namespace game
