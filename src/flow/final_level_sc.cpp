/*
 * Freezes the player, then half a second later cuts to the clip camera. Counted from cam, the
 * darkening starts at 13 seconds, the view returns at 14, and the clearing and the hunt start at
 * 15.
 */
#include "flow/final_level_sc.h"

#include "flow/component_switch.h"
#include "flow/object_refs.h"
#include "world/fade_in_out.h"

namespace game {

void FinalLevelSC::on_start() { start_sequence("Start", Start()); }

hf::Sequence FinalLevelSC::Start() {
  set_active(Friz, true);
  co_await hf::wait(0.5);
  cam();
}

// Calling this as an operation skips the freeze and the half-second wait in Start.
void FinalLevelSC::cam() {
  set_component_enabled(PlayerCamera1, false);
  set_component_enabled(PlayerCamera2, false);
  set_active(Pause, false);
  set_active(CameraNG, false);
  set_active(CameraKlip, true);
  start_sequence("staranim", staranim());
}

hf::Sequence FinalLevelSC::staranim() {
  if (Sound) {
    // The clip must be assigned before play, which would otherwise use whatever the source held.
    Sound->clip = touchSound;
    Sound->play();
  }
  co_await hf::wait(13);
  FadeInOut::darken(0.4f);
  co_await hf::wait(1);
  set_active(RuroStolb, false);
  set_active(Pause, true);
  set_active(CameraNG, true);
  set_component_enabled(PlayerCamera1, true);
  set_component_enabled(PlayerCamera2, true);
  set_active(CameraKlip, false);
  co_await hf::wait(1);
  FadeInOut::clear(0.5f);
  set_active(AIPachka, true);
  set_active(AntiFriz, true);
  set_active(AI, true);
}

HF_COMPONENT(FinalLevelSC, "FinalLevelSC")

}  // namespace game
