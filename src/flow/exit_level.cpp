#include "flow/exit_level.h"

#include "engine/core/engine.h"
#include "engine/prefs/pref_store.h"
#include "world/family.h"
#include "flow/object_refs.h"
#include "flow/progress_keys.h"
#include "flow/scene_names.h"
#include "world/fade_in_out.h"

namespace game {

namespace {
struct Row {
  const char* name;
  const char* forgotten[2];  // note keys set to 0; nullptr where there are fewer
  double wait;
  const char* next;
};
// Dying in the library (level 6) is not the end: the flight goes on to the choice.
const Row members[] = {
    {"ExitLevel1", {key::ZapR1, key::ZapR2}, 3, scene::Dead},
    {"ExitLevel2", {key::ZapR3, key::ZapR4}, 2, scene::Dead},
    {"ExitLevel3", {}, 2, scene::Dead},
    {"ExitLevel4", {key::ZapR5}, 2.5, scene::Dead},
    {"ExitLevel5", {key::ZapR6}, 2.5, scene::Dead},
    {"ExitLevel6", {}, 2.5, scene::Load7},
    {"ExitLevel7", {}, 2.5, scene::Dead},
    {"ExitLevel8", {}, 2.5, scene::Dead},
};
}  // namespace

void ExitLevel::on_start() {
  Player = hf::find_with_tag("Player");
  Hud = hf::find_with_tag("Hud");
  for (const char* note : row_of(members, type_name()).forgotten)
    if (note) hf::prefs().set_int(note, 0);
  start_sequence("Dead", Dead());
}

hf::Sequence ExitLevel::Dead() {
  const Row& m = row_of(members, type_name());
  FadeInOut::darken(0.5f);
  co_await hf::wait(m.wait);
  destroy(Player);
  destroy(Hud);
  hf::load_scene(m.next);
}

[[maybe_unused]] static const bool registered = register_rows<ExitLevel>(members);

}  // namespace game
