/*
 * Hides both language versions of the screen, then loads the level that the component's type name
 * selects from the table.
 */
#include "flow/choice_load.h"

#include "engine/core/engine.h"
#include "world/family.h"
#include "flow/object_refs.h"
#include "flow/scene_names.h"

namespace game {

namespace {
struct Row {
  const char* name;
  const char* level;
};
const Row members[] = {
    {"BejatLoad", scene::Level7},
    {"SpastiLoad", scene::Level8},
};
}  // namespace

void ChoiceLoad::on_start() { start_sequence(take_choice()); }

hf::Sequence ChoiceLoad::take_choice() {
  set_active(ViborRU, false);
  set_active(ViborENG, false);
  // Leaves the screen hidden for a second before loading begins; for BejatLoad the row then gives
  // Level7.
  co_await hf::wait(1);
  co_await hf::load_async(row_of(members, type_name()).level);
}

[[maybe_unused]] static const bool registered = register_rows<ChoiceLoad>(members);

}  // namespace game
