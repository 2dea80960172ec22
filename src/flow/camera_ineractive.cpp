/*
 * Runs a timed cut as two chained coroutines, the first starting the second as its last step. The
 * swap back to the player's cameras comes 7 seconds after the start, and the monsters follow at 8.
 */
#include "flow/camera_ineractive.h"

#include "engine/core/game_object.h"
#include "flow/component_switch.h"
#include "flow/object_refs.h"

namespace game {

void CameraIneractive::on_start() { start_sequence("iner", iner()); }

hf::Sequence CameraIneractive::iner() {
  set_active(CameraIntro, true);
  set_active(PlayerCamera1, false);
  set_active(PlayerCamera2, false);
  co_await hf::wait(2);
  set_active(SaundS, true);
  set_component_enabled(AIStart, true);
  co_await hf::wait(5);
  start_sequence("iner2", iner2());
}

hf::Sequence CameraIneractive::iner2() {
  set_active(CameraIntro, false);
  set_active(PlayerCamera1, true);
  set_active(PlayerCamera2, true);
  set_active(TargetM2, true);
  co_await hf::wait(1);
  set_active(AIStatuya, false);
  // AIStart refers to a component, so switching off what carries it goes through object(), which
  // needs the null test first.
  if (AIStart) AIStart->object().set_active(false);
  set_active(AI01, true);
  set_active(AI02, true);
}

HF_COMPONENT(CameraIneractive, "CameraIneractive")

}  // namespace game
