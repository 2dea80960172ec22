#pragma once
// Counts frame time from its object's first active frame; once the count passes `delay`
// (strictly), `activateThis` and all its descendants are switched on, and again every frame
// after (which changes nothing more).
#include "engine/core/registry.h"

namespace game {

struct activateWithDelay : hf::Component {
  hf::Ref<hf::GameObject> activateThis;
  float delay = 2;
  void on_frame() override;
  static void describe(hf::Describe<activateWithDelay>& d) {
    d.field("activateThis", &activateWithDelay::activateThis);
    d.field("delay", &activateWithDelay::delay);
  }

 private:
  float delayTime = 0;
};

}  // namespace game
