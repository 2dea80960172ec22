/*
 * Registers one struct under five component names, each a panel with its own number of tabs, and
 * looks up the panel's row by that name at run time. Opening a tab shows its page and hides the
 * panel's other pages; opening a drawing also swaps Rasledovanie for RisunokMenu. Which notes were
 * found is read from the preferences each time the notes' tab opens. Tabs, notes and drawings
 * count from 1 in names and calls, but from 0 in the arrays.
 */
#include "player/notebook_tabs.h"

#include <algorithm>
#include <array>
#include <string>

#include <fmt/format.h>

#include "engine/prefs/pref_store.h"
#include "world/family.h"
#include "flow/object_refs.h"
#include "player/play_once.h"

namespace game {

namespace {
// A row decides both how a panel behaves and which fields and operations it is registered with.
// `tabs` must not exceed 8, the size of `pages`, since loops index that array up to it.
struct Row {
  const char* name;
  int tabs;
  bool notes;  // lists the notes found and opens the drawings
};
const Row panels[] = {
    {"HudRasleD", 3, true},    {"HudRasledovDD", 8, true}, {"HudLevel1Za", 3, false},
    {"HudLevel2Za", 4, false}, {"HudLevel1Ras", 1, false},
};

using Slot = hf::Ref<hf::GameObject> NotebookTabs::*;
// Member pointers let a number pick a field: tab k is pages[k - 1], so the order must follow the
// names.
constexpr std::array<Slot, 8> pages{&NotebookTabs::ZamOK1, &NotebookTabs::ZamOK2, &NotebookTabs::ZamOK3,
                                    &NotebookTabs::ZamOK4, &NotebookTabs::ZamOK5, &NotebookTabs::ZamOK6,
                                    &NotebookTabs::ZamOK7, &NotebookTabs::ZamOK8};
constexpr std::array<Slot, 6> entries{&NotebookTabs::Zapiska1, &NotebookTabs::Zapiska2, &NotebookTabs::Zapiska3,
                                      &NotebookTabs::Zapiska4, &NotebookTabs::Zapiska5, &NotebookTabs::Zapiska6};
constexpr std::array<Slot, 6> drawings{&NotebookTabs::Risunok1, &NotebookTabs::Risunok2, &NotebookTabs::Risunok3,
                                       &NotebookTabs::Risunok4, &NotebookTabs::Risunok5, &NotebookTabs::Risunok6};
}  // namespace

void NotebookTabs::describe(hf::Describe<NotebookTabs>& d) {
  // Describes the full set for the whole family; the registration at the end cuts it down for each
  // name.
  for (int k = 1; k <= 8; ++k) d.field(fmt::format("ZamOK{}", k), pages[k - 1]);
  for (int n = 1; n <= 6; ++n) d.field(fmt::format("Zapiska{}", n), entries[n - 1]);
  d.field("touchSound", &NotebookTabs::touchSound);
  d.field("touchSound1", &NotebookTabs::touchSound1);
  d.field("Sound", &NotebookTabs::Sound);
  d.field("Rasledovanie", &NotebookTabs::Rasledovanie);
  d.field("RisunokMenu", &NotebookTabs::RisunokMenu);
  for (int n = 1; n <= 6; ++n) d.field(fmt::format("Risunok{}", n), drawings[n - 1]);
  d.op("Z1", &NotebookTabs::Z<1>);
  d.op("Z2", &NotebookTabs::Z<2>);
  d.op("Z3", &NotebookTabs::Z<3>);
  d.op("Z4", &NotebookTabs::Z<4>);
  d.op("Z5", &NotebookTabs::Z<5>);
  d.op("Z6", &NotebookTabs::Z<6>);
  d.op("Z7", &NotebookTabs::Z<7>);
  d.op("Z8", &NotebookTabs::Z<8>);
  d.op("RIS1", &NotebookTabs::RIS<1>);
  d.op("RIS2", &NotebookTabs::RIS<2>);
  d.op("RIS3", &NotebookTabs::RIS<3>);
  d.op("RIS4", &NotebookTabs::RIS<4>);
  d.op("RIS5", &NotebookTabs::RIS<5>);
  d.op("RIS6", &NotebookTabs::RIS<6>);
}

// All panels share one C++ type, so only the registered name tells them apart.
int NotebookTabs::tabs() const { return row_of(panels, type_name()).tabs; }
bool NotebookTabs::lists_notes() const { return row_of(panels, type_name()).notes; }

// The large panels leave the notes' tab as the scene has it.
void NotebookTabs::on_start() {
  // On HudRasleD, with 3 tabs, pages 1 and 2 go off and page 3 is left alone.
  for (int k = 1; k <= tabs(); ++k)
    if (!(lists_notes() && k == 3)) set_active(this->*pages[k - 1], false);
  if (lists_notes())
    for (Slot entry : entries) set_active(this->*entry, false);
}

// The notes' tab switches on the entry of every note found; the others stay as they are.
void NotebookTabs::tab(int k) {
  play_once(Sound, touchSound);
  // One pass does both jobs: on a panel with 4 tabs, tab(2) switches page 2 on and pages 1, 3 and
  // 4 off.
  for (int i = 1; i <= tabs(); ++i) set_active(this->*pages[i - 1], i == k);
  if (lists_notes() && k == 3)
    for (int n = 1; n <= 6; ++n)
      if (hf::prefs().get_int(fmt::format("ZapR{}", n)) == 1) set_active(this->*entries[n - 1], true);
}

void NotebookTabs::drawing(int k) {
  play_once(Sound, touchSound1);
  // Sets all six each time, so the drawing opened before goes off without having to be remembered.
  for (int n = 1; n <= 6; ++n) set_active(this->*drawings[n - 1], n == k);
  set_active(RisunokMenu, true);
  set_active(Rasledovanie, false);
}

// Each member keeps the fields and operations of its own tabs.
[[maybe_unused]] static const bool registered = [] {
  // Runs during static initialisation, adding one type per row as a side effect of setting
  // `registered`.
  for (const Row& r : panels) {
    auto info = hf::make_type_info<NotebookTabs>(r.name);
    auto own = [&](const std::string& name) {
      for (int k = 1; k <= r.tabs; ++k)
        if (name == fmt::format("ZamOK{}", k) || name == fmt::format("Z{}", k)) return true;
      if (name == "touchSound" || name == "Sound") return true;
      // A notes panel also keeps whatever does not belong to a tab. The length test separates the
      // tab operations from the note entries, which start with Z too: on HudRasleD, Z4 is dropped
      // but Zapiska4 stays.
      return r.notes && !name.starts_with("ZamOK") && !(name.size() == 2 && name[0] == 'Z');
    };
    // The cuts must come before add(), which takes `info` over.
    std::erase_if(info->fields, [&](const hf::FieldInfo& f) { return !own(f.name); });
    std::erase_if(info->ops, [&](const hf::OpInfo& o) { return !own(o.name); });
    hf::Registry::instance().add(std::move(info));
  }
  return true;
}();

}  // namespace game
