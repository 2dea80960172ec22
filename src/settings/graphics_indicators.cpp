/*
 * Keeps two switching orders for the same ten menu objects and turns the objects on or off for a
 * chosen preset. A table row pairs an object with its preset and look; show_stored turns the saved
 * number into a preset and hands it to show, which walks the table.
 */
#include "settings/graphics_indicators.h"

#include "engine/prefs/pref_store.h"
#include "flow/progress_keys.h"
#include "flow/object_refs.h"

namespace game {

using P = GraphicsPreset;
using G = GraphicsIndicators;

const G::Order G::ons_then_offs{{
    {"LOWON", &G::LOWON, P::Low, true},
    {"MediumON", &G::MediumON, P::Medium, true},
    {"HIGHON", &G::HIGHON, P::High, true},
    {"ULTRAON", &G::ULTRAON, P::Ultra, true},
    {"ULTRAPCON", &G::ULTRAPCON, P::UltraPC, true},
    {"LOWOFF", &G::LOWOFF, P::Low, false},
    {"MediumOFF", &G::MediumOFF, P::Medium, false},
    {"HIGHONOFF", &G::HIGHONOFF, P::High, false},
    {"ULTRAOFF", &G::ULTRAOFF, P::Ultra, false},
    {"ULTRAPCOFF", &G::ULTRAPCOFF, P::UltraPC, false},
}};

const G::Order G::ultra_pc_on_last{{
    {"LOWON", &G::LOWON, P::Low, true},
    {"MediumON", &G::MediumON, P::Medium, true},
    {"HIGHON", &G::HIGHON, P::High, true},
    {"ULTRAON", &G::ULTRAON, P::Ultra, true},
    {"LOWOFF", &G::LOWOFF, P::Low, false},
    {"MediumOFF", &G::MediumOFF, P::Medium, false},
    {"HIGHONOFF", &G::HIGHONOFF, P::High, false},
    {"ULTRAOFF", &G::ULTRAOFF, P::Ultra, false},
    {"ULTRAPCOFF", &G::ULTRAPCOFF, P::UltraPC, false},
    {"ULTRAPCON", &G::ULTRAPCON, P::UltraPC, true},
}};

void GraphicsIndicators::show(GraphicsPreset preset, const Order& order) const {
  // Comparing the two tests covers both looks: for High, HIGHON gets true == true and is shown,
  // HIGHONOFF gets true == false and is hidden, LOWOFF gets false == false and is shown.
  for (const Field& f : order) set_active(this->*f.member, (f.preset == preset) == f.lit);
}

void GraphicsIndicators::show_stored(const Order& order) const {
  // The dereference below relies on graphics_presets having a row for each of 1 to 5.
  for (int seting = 1; seting <= 5; ++seting)
    if (hf::prefs().get_int(key::seting) == seting) show(preset_for_seting(seting)->preset, order);
}

}  // namespace game
