/*
 * Starts the darkening and hides the menu objects at once, then waits a second so the fade can
 * show before the scene is replaced.
 */
#include "flow/continue_level.h"

#include "engine/core/engine.h"
#include "flow/object_refs.h"
#include "flow/scene_names.h"
#include "world/fade_in_out.h"

namespace game {

void ContinueLevel::on_start() { start_sequence(leave_menu()); }

hf::Sequence ContinueLevel::leave_menu() {
  FadeInOut::darken(0.5f);
  set_active(Menu, false);
  set_active(Logo, false);
  co_await hf::wait(1);
  hf::load_scene(scene::Continue);
}

HF_COMPONENT(ContinueLevel, "ContinueLevel")

}  // namespace game
