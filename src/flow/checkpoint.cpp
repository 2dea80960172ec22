/*
 * Looks up the component's type name in a table and stores that row's integers as preferences on
 * start. Names sharing this class differ only in their data, so a new checkpoint needs just a new
 * row.
 */
#include "flow/checkpoint.h"

#include <vector>

#include "engine/prefs/pref_store.h"
#include "world/family.h"
#include "flow/progress_keys.h"

namespace game {

namespace {
struct Write {
  const char* key;
  int value;
};
struct Row {
  const char* name;
  std::vector<Write> writes;  // in this order
};
using namespace key;
const Row members[] = {
    {"PreffNast", {{CON, 1}, {Level, 1}, {Camera, 0}}},
    {"AllPrefLevel",
     {{ZapR1, 0}, {ZapR2, 0}, {ZapR3, 0}, {ZapR4, 0}, {ZapR5, 0}, {ZapR6, 0}, {Level, 1}}},
    {"PrefLevel", {{Level, 2}, {ZapR1, 0}, {ZapR2, 0}}},
    {"Level3Pref", {{Level, 3}, {ZapR1, 0}, {ZapR2, 0}, {RUN, 0}, {Camera, 0}}},
    {"PrefLevel3", {{Level, 3}}},
    {"PrefLevel4", {{Level, 4}}},
    {"Level4Pref", {{Level, 4}}},
    {"PrefLevel5", {{Level, 5}}},
    {"LevelPref5", {{Level, 5}}},
    {"UPLevel5", {{Level, 5}}},
    {"PrefLevel6", {{Level, 6}}},
    {"LevelPref6", {{Level, 6}}},
    {"UpLevel6", {{Level, 6}}},
    {"PrefLevel7", {{Level, 7}}},
    {"PrefLevel7H", {{Level, 7}}},
    {"UpLevel7", {{Level, 7}}},
    {"PrefLevel8", {{Level, 8}}},
    {"PrefLevel9", {{Level, 9}}},
    {"LevelPref8", {{Level, 9}}},  // the second writer of Level8's checkpoint, 9
    {"PrefLevel10", {{Level, 10}}},
    {"PrefLevel11", {{Level, 11}}},
    {"PrefLevel12", {{Level, 12}}},
};
}  // namespace

void Checkpoint::on_start() {
  // For PrefLevel this stores Level 2, then ZapR1 0 and ZapR2 0; keys absent from the row are not
  // written.
  for (const Write& w : row_of(members, type_name()).writes) hf::prefs().set_int(w.key, w.value);
}

// Must stay below the table: members holds vectors built during static initialization, which runs
// in order of definition within a file.
[[maybe_unused]] static const bool registered = register_rows<Checkpoint>(members);

}  // namespace game
