#pragma once
// The test room's way in from "Lite": in Russian, after a short wait.
#include "engine/core/registry.h"

namespace game {

struct LoadTest : hf::Component {
  void on_start() override;
  hf::Sequence enter_test_room();
};

}  // namespace game
