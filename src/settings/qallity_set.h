#pragma once
// Lights the stored graphics preset when the preset menu opens.
#include "settings/graphics_indicators.h"

namespace game {

struct QallitySet : hf::Component, GraphicsIndicators {
  void on_start() override { show_stored(ons_then_offs); }

  static void describe(hf::Describe<QallitySet>& d) { describe_fields(d, ons_then_offs); }
};

}  // namespace game
