/*
 * Runs one timed sequence for two type names, with the timings read from the table.
 */
#include "flow/dead_pobeg_load.h"

#include "engine/core/engine.h"
#include "world/family.h"
#include "flow/scene_names.h"
#include "world/fade_in_out.h"

namespace game {

namespace {
struct Row {
  const char* name;
  double pause;  // before the darkening
  float speed;
  double wait;   // after the darkening starts
};
const Row members[] = {
    {"DeadLevel7Win", 2, 0.2f, 3},
    {"TheeEnd", 4, 0.4f, 3},
};
}  // namespace

void DeadPobegLoad::on_start() { start_sequence(drive_away()); }

hf::Sequence DeadPobegLoad::drive_away() {
  const Row& m = row_of(members, type_name());
  // DeadLevel7Win starts darkening at 2 seconds and loading at 5; TheeEnd does so at 4 and 7. The
  // second wait counts from the start of the darkening, not its end.
  co_await hf::wait(m.pause);
  FadeInOut::darken(m.speed);
  co_await hf::wait(m.wait);
  co_await hf::load_async(scene::DeadPobeg);
}

[[maybe_unused]] static const bool registered = register_rows<DeadPobegLoad>(members);

}  // namespace game
