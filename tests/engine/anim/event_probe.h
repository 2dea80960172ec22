#pragma once
// A component that answers the test clips' events, noting what it heard and when.
#include <string>
#include <vector>

#include "engine/core/registry.h"

struct AnimEventProbe : hf::Component {
  std::vector<std::string> heard;
  std::vector<double> at;  // game time of each

  void knock(std::string which);
  void blink();

  static void describe(hf::Describe<AnimEventProbe>& d) {
    d.op("Knock", &AnimEventProbe::knock);
    d.op("Blink", &AnimEventProbe::blink);
  }
};
