#pragma once
// A level end's save of the camcorder: on its first frame it stores the scene's camcorder
// (batteries, the charge in use, the time recorded) and goes.
#include "engine/core/registry.h"

namespace game {

struct SaveData : hf::Component {
  void on_start() override;
};

}  // namespace game
