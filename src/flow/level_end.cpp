#include "flow/level_end.h"

#include "engine/core/engine.h"
#include "world/family.h"
#include "flow/object_refs.h"
#include "flow/scene_names.h"
#include "world/fade_in_out.h"

namespace game {

namespace {
struct Row {
  const char* name;
  double pause;  // before the darkening starts
  float speed;   // of the darkening; 0: the screen stays as it is
  double wait;   // after the darkening starts
  const char* next;
};
const Row members[] = {
    {"LevelWin", 0, 0.1f, 3, scene::Load2},    // still mostly visible when it loads
    {"LevelWin3", 0, 0.5f, 2, scene::Load3},
    {"LevelWin3-1", 0, 0.5f, 2, scene::Load4},
    {"LevelWin5-1", 0, 0, 2, scene::Load6},
    {"LevelWin7", 0, 0, 2, scene::Load8},
    {"LevlWin9", 0, 0, 2, scene::Load10},
    {"LevelWin10", 0, 0, 2, scene::Load11},
    {"LW2", 0, 0.3f, 3, scene::Load3},
    {"LW3", 0, 0.8f, 3, scene::Load4},
    {"LW4", 0, 0.8f, 3, scene::Load5},
    {"LW5", 0, 0.8f, 3, scene::Load6},
    {"LW6", 0, 0.8f, 3, scene::Load7},
    {"LW4-3Dead", 1, 0.4f, 3, scene::Load3},   // a moment's pause after the death scare
    {"NextLevelLoad2", 0, 0.5f, 2, scene::Load1},
};
}  // namespace

void LevelEnd::on_start() { start_sequence(leave_level()); }

hf::Sequence LevelEnd::leave_level() {
  const Row& m = row_of(members, type_name());
  if (m.pause > 0) co_await hf::wait(m.pause);
  if (m.speed > 0) FadeInOut::darken(m.speed);
  co_await hf::wait(m.wait);
  destroy(Player);
  destroy(PlayerHud);
  hf::load_scene(m.next);
}

[[maybe_unused]] static const bool registered = register_rows<LevelEnd>(members);

}  // namespace game
