#pragma once
// The bad ending's way in: a pause, a slow darkening, and the escape scene "DeadPobeg".
// DeadLevel7Win (the car in level 7) and TheeEnd (giving up in level 8), one class; the
// table in dead_pobeg_load.cpp gives each member's pause, speed and wait.
#include "engine/core/registry.h"

namespace game {

struct DeadPobegLoad : hf::Component {
  void on_start() override;
  hf::Sequence drive_away();
};

}  // namespace game
