#pragma once
// The back key outside the main menu returns to it at once.
#include "engine/core/registry.h"

namespace game {

struct ReturnMenu : hf::Component {
  void on_frame() override;
};

}  // namespace game
