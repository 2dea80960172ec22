/*
 * Destroys the trigger for good before the wait, so it is gone while the door is still shut.
 */
#include "player/fomka_open_door.h"

#include "flow/object_refs.h"

namespace game {

hf::Sequence FomkaOpenDoor::force() {
  destroy(TriggerFomka);
  co_await hf::wait(2.2);
  set_active(OpenSMS, true);
  set_active(OpenDoor, true);
}

}  // namespace game

HF_COMPONENT(game::FomkaOpenDoor, "FomkaOpenDoor")
