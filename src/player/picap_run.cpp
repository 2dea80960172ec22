/*
 * Runs the pick-up as a timed sequence so that the kit and button change behind the darkened
 * screen; the flag is stored last, about 1.5 seconds after the tap.
 */
#include "player/picap_run.h"

#include "engine/prefs/pref_store.h"
#include "flow/object_refs.h"
#include "flow/progress_keys.h"
#include "player/play_once.h"
#include "world/fade_in_out.h"

namespace game {

hf::Sequence PicapRUN::pick_up() {
  FadeInOut::darken(0.5f);
  co_await hf::wait(1);
  set_active(MEDICAL, false);
  set_active(RUN, true);
  play_once(MedicS, MedPlay);
  set_active(RUNOFF, false);
  co_await hf::wait(0.5);
  FadeInOut::clear(0.5f);
  Picap2();
}

// Also registered as an operation, so the unlock can be stored without the fade.
void PicapRUN::Picap2() { hf::prefs().set_int(key::RUN, 1); }

}  // namespace game

HF_COMPONENT(game::PicapRUN, "PicapRUN")
