#pragma once
// A new game's camcorder: as soon as it is created it wipes the camcorder's stored keys, so
// the camcorder starts with no batteries and no time, and goes.
#include "engine/core/registry.h"

namespace game {

struct ClearData : hf::Component {
  void on_create() override;
};

}  // namespace game
