#pragma once
// One tool the lock kit carries: a name a lock asks for, and how many of it.
#include <string>

#include "engine/core/registry.h"

namespace game {

struct Inventory {
  std::string tool = "lockpicks";
  int count = 1;
  static void describe(hf::Describe<Inventory>& d) {
    d.field("tool", &Inventory::tool);
    d.field("count", &Inventory::count);
  }
};

}  // namespace game
