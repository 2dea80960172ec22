#pragma once
// A click hides a background and everything in it, the next click shows it again.
#include "engine/core/registry.h"

namespace game {

struct BL_VisibleBG : hf::Component {
  bool myCheck = true;  // the background is visible
  hf::Ref<hf::GameObject> BG;

  void on_pointer_down() override;

  static void describe(hf::Describe<BL_VisibleBG>& d) {
    d.field("myCheck", &BL_VisibleBG::myCheck);
    d.field("BG", &BL_VisibleBG::BG);
  }
};

}  // namespace game
