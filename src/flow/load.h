#pragma once
// The loaders of the loading scenes: each waits a second on its loading screen, then loads
// its level in the background. Load0..Load11, one class; the table in load.cpp gives each
// member's level.
#include "engine/core/registry.h"

namespace game {

// Waits one second, then loads `scene` asynchronously and waits for it.
hf::Sequence load_after_a_second(const char* scene);

struct Load : hf::Component {
  void on_start() override;
};

}  // namespace game
