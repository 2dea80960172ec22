#pragma once
// The battery the camcorder comes with: on its first frame it hands a full battery to the
// scene's camcorder and goes.
#include "engine/core/registry.h"

namespace game {

struct BatteryStart : hf::Component {
  void on_start() override;
};

}  // namespace game
