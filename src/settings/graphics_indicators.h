#pragma once
// The lit (ON) and dimmed (OFF) look of each graphics preset in a preset menu. Showing a
// preset lights its own ON object and dims the four others.
#include <array>

#include "engine/core/registry.h"
#include "settings/graphics_presets.h"

namespace game {

struct GraphicsIndicators {
  hf::Ref<hf::GameObject> LOWON, MediumON, HIGHON, ULTRAON, ULTRAPCON;
  hf::Ref<hf::GameObject> LOWOFF, MediumOFF, HIGHONOFF, ULTRAOFF, ULTRAPCOFF;

  struct Field {
    const char* name;
    hf::Ref<hf::GameObject> GraphicsIndicators::*member;
    GraphicsPreset preset;
    bool lit;  // an ON object
  };
  using Order = std::array<Field, 10>;
  // The preset buttons and the menu's restorer declare the ten objects in this order...
  static const Order ons_then_offs;
  // ...and the older settings panel declares the UltraPC ON object last.
  static const Order ultra_pc_on_last;

  // Switches the ten objects, one by one in `order`.
  void show(GraphicsPreset preset, const Order& order) const;
  // Shows the preset stored under "seting", testing 1 to 5 in turn (each reading the key
  // again); any other value leaves the objects as they are.
  void show_stored(const Order& order) const;

  template <class C>
  static void describe_fields(hf::Describe<C>& d, const Order& order) {
    for (const Field& f : order) d.field(f.name, f.member);
  }
};

}  // namespace game
