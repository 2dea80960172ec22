#pragma once
// Marks level 5's door in its scene; it has no behaviour of its own.
#include "engine/core/registry.h"

namespace game {

struct DoorLevel5 : hf::Component {
  static void describe(hf::Describe<DoorLevel5>&) {}
};

}  // namespace game
