#pragma once
// The lock kit the player carries: tools by name and count. Lock containers read it on the
// object that opens them; it does nothing itself.
#include <vector>

#include "engine/core/registry.h"
#include "player/inventory_record.h"

namespace game {

struct Zminventory : hf::Component {
  std::vector<Inventory> inventory;
  static void describe(hf::Describe<Zminventory>& d) {
    d.field("inventory", &Zminventory::inventory);
    d.passive_record();
  }
};

}  // namespace game
