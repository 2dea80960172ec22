/*
 * Turns button operations into page changes, stored graphics choices and sounds. The page
 * operations go through show_page(), which keeps a single page open, and the five preset
 * operations meet in set_preset(). SetMainMenu() uses neither: it activates an object and leaves
 * the open page as it is. All of them end with a sound on the shared source, touchSound1 for the
 * way back and touchSound2 for a preset.
 */
#include "player/blocnot_hud.h"

#include <algorithm>

#include "engine/prefs/pref_store.h"
#include "engine/render/quality.h"
#include "flow/object_refs.h"
#include "flow/progress_keys.h"
#include "player/play_once.h"

namespace game {

void BlocnotHud::describe(hf::Describe<BlocnotHud>& d) {
  d.field("Menu", &BlocnotHud::Menu);
  d.field("Zametki", &BlocnotHud::Zametki);
  d.field("Rasledovanie", &BlocnotHud::Rasledovanie);
  d.field("Options", &BlocnotHud::Options);
  d.field("touchSound", &BlocnotHud::touchSound);
  d.field("touchSound1", &BlocnotHud::touchSound1);
  d.field("touchSound2", &BlocnotHud::touchSound2);
  d.field("Sound", &BlocnotHud::Sound);
  d.field("MainMenu", &BlocnotHud::MainMenu);
  d.field("Risunki", &BlocnotHud::Risunki);
  d.op("BackMenu", &BlocnotHud::BackMenu);
  d.op("GetZametki", &BlocnotHud::GetZametki);
  d.op("GetRasledovanie", &BlocnotHud::GetRasledovanie);
  d.op("GetOptions", &BlocnotHud::GetOptions);
  d.op("SetLow", &BlocnotHud::SetLow);
  d.op("SetMedium", &BlocnotHud::SetMedium);
  d.op("SetHigh", &BlocnotHud::SetHigh);
  d.op("SetUltra", &BlocnotHud::SetUltra);
  d.op("SetUltraPC", &BlocnotHud::SetUltraPC);
  d.op("SetMainMenu", &BlocnotHud::SetMainMenu);
}

void BlocnotHud::show_page(const hf::Ref<hf::GameObject>& page) const {
  // Pages are told apart by the address of the member, so callers must pass one of these four
  // members itself; a copy would match none, and its page would be switched off and then on again.
  for (auto* p : {&Menu, &Zametki, &Rasledovanie, &Options})
    if (p != &page) set_active(*p, false);
  set_active(page, true);
}

void BlocnotHud::BackMenu() {
  show_page(Menu);
  play_once(Sound, touchSound1);
}

void BlocnotHud::GetZametki() {
  show_page(Zametki);
  play_once(Sound, touchSound);
}

void BlocnotHud::GetRasledovanie() {
  // The drawing viewer is not one of the four pages, so show_page() would leave it open.
  set_active(Risunki, false);
  show_page(Rasledovanie);
  play_once(Sound, touchSound);
}

void BlocnotHud::GetOptions() {
  show_page(Options);
  play_once(Sound, touchSound);
}

void BlocnotHud::SetMainMenu() {
  set_active(MainMenu, true);
  play_once(Sound, touchSound);
}

// A quality level past the engine's last stands for its last.
void BlocnotHud::set_preset(GraphicsPreset preset) {
  const GraphicsPresetRow& row = preset_row(preset);
  // With 4 levels, 0 to 3, a row asking for 5 gets 3.
  hf::Quality::set_level(std::min(row.quality_level, hf::Quality::level_count - 1), true);
  // The stored value is the row's own and is not affected by the limit above.
  hf::prefs().set_int(key::seting, row.seting);
  play_once(Sound, touchSound2);
}

}  // namespace game

HF_COMPONENT(game::BlocnotHud, "BlocnotHud")
