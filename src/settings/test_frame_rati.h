#pragma once
// Frames as soon as they are drawn, at most 60 a second.
#include "engine/core/registry.h"

namespace game {

struct TestFrameRati : hf::Component {
  void on_start() override;
};

}  // namespace game
