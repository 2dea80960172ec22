#pragma once
// The boot scene: after the title card, the first run goes to the language gate and every
// later run straight to the main menu.
#include "engine/core/registry.h"

namespace game {

struct StartLoad : hf::Component {
  void on_start() override;
  hf::Sequence boot();
};

}  // namespace game
