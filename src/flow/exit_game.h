#pragma once
// "Yes" on the quit question: the game ends at once.
#include "engine/core/registry.h"

namespace game {

struct ExitGame : hf::Component {
  void on_pointer_down() override;
};

}  // namespace game
