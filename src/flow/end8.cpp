/*
 * Chains two coroutines: the darkening starts at 8 seconds and the load at 10.
 */
#include "flow/end8.h"

#include "engine/core/engine.h"
#include "flow/object_refs.h"
#include "flow/scene_names.h"
#include "world/fade_in_out.h"

namespace game {

void End8::on_start() { start_sequence("Up", Up()); }

hf::Sequence End8::Up() {
  set_active(Pachka, true);
  co_await hf::wait(8);
  start_sequence("Load", Load());
}

hf::Sequence End8::Load() {
  FadeInOut::darken(0.3f);
  set_active(SaveCamera, true);
  co_await hf::wait(2);
  // Keeping the handle instead of awaiting it here lets the removals below run before the
  // coroutine waits on the load.
  hf::AsyncLoad next = hf::load_async(scene::Load9);
  // The player goes while the next scene loads.
  destroy(Player);
  destroy(Hud);
  co_await next;
}

HF_COMPONENT(End8, "End8")

}  // namespace game
