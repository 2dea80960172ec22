/*
 * Chooses a scene from the saved CON value, hides the menu and loads that scene after a second of
 * darkening.
 */
#include "flow/start_level.h"

#include "engine/core/engine.h"
#include "engine/prefs/pref_store.h"
#include "flow/object_refs.h"
#include "flow/progress_keys.h"
#include "flow/scene_names.h"
#include "world/fade_in_out.h"

namespace game {

// Any other value of "CON" starts neither.
void StartLevel::on_start() {
  if (hf::prefs().get_int(key::CON) == 1) start_sequence(leave_menu_for(scene::ContinueStop));
  // An absent key reads 0, so a fresh preference store leads to the intro.
  if (hf::prefs().get_int(key::CON) == 0) start_sequence(leave_menu_for(scene::Intro));
}

hf::Sequence StartLevel::leave_menu_for(const char* scene) {
  set_active(Menu, false);
  set_active(Logo, false);
  FadeInOut::darken(0.5f);
  co_await hf::wait(1);
  hf::load_scene(scene);
}

HF_COMPONENT(StartLevel, "StartLevel")

}  // namespace game
