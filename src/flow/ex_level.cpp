/*
 * Uses the component's type name to pick a row, which decides the notes to reset, the wait and the
 * next scene. The resets happen on start; the fade, removal and load follow in a coroutine that
 * looks up the same row.
 */
#include "flow/ex_level.h"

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
  bool removes_player;
};
const Row members[] = {
    {"ExLevel0", {}, 1.5, scene::LoadMenu, true},
    {"ExLevel1", {key::ZapR1, key::ZapR2}, 3, scene::MainMenu, true},
    {"ExLevel2", {key::ZapR3, key::ZapR4}, 2, scene::MainMenu, true},
    {"ExLevel3", {}, 2, scene::MainMenu, true},
    {"ExLevel4", {key::ZapR5}, 2, scene::MainMenu, true},
    {"ExLevel5", {key::ZapR6}, 2, scene::MainMenu, true},
    {"ExLevel6", {}, 2, scene::MainMenu, true},
    {"ExLevel7", {}, 2, scene::MainMenu, true},
    {"ExLevel8", {}, 2, scene::MainMenu, true},
    {"ExiteLivel2", {key::ZapR3, key::ZapR4}, 2, scene::MainMenu, false},
};
}  // namespace

void ExLevel::on_start() {
  // ExLevel4 sets ZapR5 to 0 and skips its second slot, which is null because the initializer
  // leaves it out. An empty list resets nothing.
  for (const char* note : row_of(members, type_name()).forgotten)
    if (note) hf::prefs().set_int(note, 0);
  start_sequence(exit_to_menu());
}

hf::Sequence ExLevel::exit_to_menu() {
  const Row& m = row_of(members, type_name());
  FadeInOut::darken(0.5f);
  co_await hf::wait(m.wait);
  // ExiteLivel2 skips this step and goes straight from the wait to the load.
  if (m.removes_player) {
    destroy(Play);
    destroy(Hud);
  }
  hf::load_scene(m.next);
}

// The field list follows removes_player, so a row without removal registers no Play or Hud. Keep
// the flag and the fields in step when adding a row.
[[maybe_unused]] static const bool registered = [] {
  for (const Row& m : members)
    if (m.removes_player) register_member<ExLevel>(m.name, {"Play", "Hud"});
    else register_member<ExLevel>(m.name, {});
  return true;
}();

}  // namespace game
