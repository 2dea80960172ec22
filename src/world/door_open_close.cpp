/*
 * Plays a sound for each door op and switches the objects that go with it. Only DoorCloseS has a
 * delayed part, the sequence that shows the message and pages.
 */
#include "world/door_open_close.h"

#include "engine/core/engine.h"
#include "world/door_parts.h"

namespace game {

void DoorOpenClose::DoorCloseS() {
  door::play_sound(Sound.get(), SaundClose, 0.8f);
  door::set_active(DoorClose.get(), false);
  door::set_active(DoorCloseD.get(), true);
  // Needs its own check because the reference is dereferenced here, whereas the door helpers
  // accept a null object.
  if (TeleporLevel) hf::destroy(*TeleporLevel);
  start_sequence(show_message());
}

void DoorOpenClose::DoorOpen() {
  door::play_sound(Sound.get(), SaundOpen, 1);
  door::set_active(LevelWin.get(), true);
}

void DoorOpenClose::DoorCloseS2() { door::play_sound(Sound.get(), SaundClose2, 0.8f); }

hf::Sequence DoorOpenClose::show_message() {
  co_await hf::wait(4);
  door::set_active(Soobshenie.get(), true);
  door::set_active(BlocnotRUS.get(), true);
  door::set_active(BlocnotENG.get(), true);
}

}  // namespace game

HF_COMPONENT(game::DoorOpenClose, "DoorOpenClose")
