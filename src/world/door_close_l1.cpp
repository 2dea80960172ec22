/*
 * Runs the slam as two chained sequences: DoorClose1 starts slam, which starts after_the_slam,
 * which destroys the object as its last step.
 */
#include "world/door_close_l1.h"

#include "engine/core/engine.h"
#include "world/door_parts.h"

namespace game {

void DoorCloseL1::DoorClose1() { start_sequence(slam()); }

hf::Sequence DoorCloseL1::slam() {
  door::set_collider(DoorO.get(), false);
  door::set_active(TimerDoor2.get(), true);
  door::set_active(Ruro.get(), false);
  door::play_sound(Door.get(), Stuk, closevolum);
  co_await hf::wait(3.5);
  door::play_sound(Door.get(), closeSound, closevolum);
  // play_clip returns at once with the clip's length, so this wait lasts until the door is shut;
  // without a clip it is 0.
  co_await hf::wait(door::play_clip(Door.get(), DoorClose));
  start_sequence(after_the_slam());
}

hf::Sequence DoorCloseL1::after_the_slam() {
  co_await hf::wait(14);
  door::set_active(TimerDoor.get(), true);
  door::set_active(DoorOPEN2.get(), true);
  hf::destroy(object());
}

}  // namespace game

HF_COMPONENT(game::DoorCloseL1, "DoorCloseL1")
