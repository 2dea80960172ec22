#pragma once
// A click pauses a camera animation, the next click plays its default clip again.
#include "engine/anim/animation.h"
#include "engine/core/registry.h"

namespace game {

struct BL_StopCAM : hf::Component {
  bool myCheck = true;  // the animation is playing
  hf::Ref<hf::Animation> camAnim;

  void on_pointer_down() override;

  static void describe(hf::Describe<BL_StopCAM>& d) {
    d.field("myCheck", &BL_StopCAM::myCheck);
    d.field("camAnim", &BL_StopCAM::camAnim);
  }
};

}  // namespace game
