/*
 * Shows a message for 4 s while the collider of `DoorO` is off, then reverses both switches. Each
 * `picap` starts its own run.
 */
#include "world/door_exit_close_l10.h"

#include "world/door_parts.h"

namespace game {

void DoorExitCloseL10::picap() { start_sequence(show_locked()); }

hf::Sequence DoorExitCloseL10::show_locked() {
  door::set_active(SMS.get(), true);
  door::set_collider(DoorO.get(), false);
  co_await hf::wait(4);
  door::set_collider(DoorO.get(), true);
  door::set_active(SMS.get(), false);
}

}  // namespace game

HF_COMPONENT(game::DoorExitCloseL10, "DoorExitCloseL10")
