#include "flow/load.h"

#include "engine/core/engine.h"
#include "world/family.h"
#include "flow/scene_names.h"

namespace game {

namespace {
struct Row {
  const char* name;
  const char* level;
};
// From Load7 on the numbers part: Load7 leads to the choice, Load8 and Load9 to the two
// levels after it.
const Row loaders[] = {
    {"Load0", scene::Level1},   {"Load1", scene::Level1},  {"Load2", scene::Level2},
    {"Load3", scene::Level3},   {"Load4", scene::Level4},  {"Load5", scene::Level5},
    {"Load6", scene::Level6},   {"Load7", scene::Vibor},   {"Load8", scene::Level7},
    {"Load9", scene::Level8},   {"Load10", scene::Level10}, {"Load11", scene::Level11},
};
}  // namespace

hf::Sequence load_after_a_second(const char* scene) {
  co_await hf::wait(1);
  co_await hf::load_async(scene);
}

void Load::on_start() { start_sequence(load_after_a_second(row_of(loaders, type_name()).level)); }

[[maybe_unused]] static const bool registered = register_rows<Load>(loaders);

}  // namespace game
