/*
 * One component class serves every row of a table, and an instance finds its row by its own type
 * name. The row's trigger decides whether start or a press launches change_scene, and the other
 * callback then does nothing.
 */
#include "flow/timed_load.h"

#include "engine/core/engine.h"
#include "world/family.h"
#include "flow/scene_names.h"
#include "world/fade_in_out.h"

namespace game {

namespace {
enum class Trigger { start, click };
enum class Kind { sync, async };
struct Row {
  const char* name;
  Trigger trigger;
  double before;  // wait before the darkening
  double after;   // wait after it, before the load
  const char* scene;
  Kind kind;
};
// LiteLoad, for example, waits 8 s, darkens, waits 1 s more and then loads, 9 s in all; Up has no
// second wait, so its load begins together with the darkening.
const Row members[] = {
    {"ExitGame1", Trigger::start, 0, 1.5, scene::LoadMenu, Kind::sync},
    {"LoadMainMenu", Trigger::start, 1, 0, scene::MainMenu, Kind::async},
    {"LiteLoad", Trigger::start, 8, 1, scene::MainMenu, Kind::async},
    {"UpdateGame", Trigger::start, 1, 1, scene::Up, Kind::sync},
    {"Up", Trigger::start, 15, 0, scene::MainMenu, Kind::async},
    {"ContinueYes", Trigger::click, 0, 1, scene::Intro, Kind::sync},
    {"ContinueNot", Trigger::click, 0, 1, scene::MainMenu, Kind::sync},
};
}  // namespace

void TimedLoad::on_start() {
  if (row_of(members, type_name()).trigger == Trigger::start) start_sequence(change_scene());
}

void TimedLoad::on_pointer_down() {
  if (row_of(members, type_name()).trigger == Trigger::click) start_sequence(change_scene());
}

hf::Sequence TimedLoad::change_scene() {
  const Row& m = row_of(members, type_name());
  if (m.before > 0) co_await hf::wait(m.before);
  FadeInOut::darken(0.5f);
  if (m.after > 0) co_await hf::wait(m.after);
  if (m.kind == Kind::sync)
    hf::load_scene(m.scene);
  else
    co_await hf::load_async(m.scene);
}

// Initialising this variable makes the registration run at static initialisation; it must stay
// below the table, which is then already built.
[[maybe_unused]] static const bool registered = register_rows<TimedLoad>(members);

}  // namespace game
