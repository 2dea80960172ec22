#pragma once
// The timings of an effect's grow-and-shrink, kept with it for the tools; no behaviour.
#include "engine/core/registry.h"

namespace game {

struct scaleThisTimed : hf::Component {
  float scale = 1;
  float delayBeforeBegin = 0;
  float scaleUpTime = 0;
  float remainScaled = 0;
  float scaleDownTime = 0;
  static void describe(hf::Describe<scaleThisTimed>& d) {
    d.field("scale", &scaleThisTimed::scale);
    d.field("delayBeforeBegin", &scaleThisTimed::delayBeforeBegin);
    d.field("scaleUpTime", &scaleThisTimed::scaleUpTime);
    d.field("remainScaled", &scaleThisTimed::remainScaled);
    d.field("scaleDownTime", &scaleThisTimed::scaleDownTime);
  }
};

}  // namespace game
