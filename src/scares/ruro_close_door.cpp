/*
 * Runs the door as timed sequences sharing dclosed and the use area. Each switches the area off,
 * starts sound and clip through swing and waits out the clip's length before recording the new
 * state; the area comes back last.
 */
#include "scares/ruro_close_door.h"

#include "engine/physics/collider.h"
#include "scares/play_clip.h"

namespace game {

void RuroCloseDoor::opendoor() {
  if (dclosed)
    open();
  else
    close();
}

hf::Sequence RuroCloseDoor::Open() {
  use_area(false);
  float length = swing(openSound, DoorOpen);
  if (Ruro2) Ruro2->set_active(false);
  co_await hf::wait(length);
  dclosed = false;
  use_area(true);
}

hf::Sequence RuroCloseDoor::Close() {
  use_area(false);
  co_await hf::wait(swing(closeSound, DoorClose));
  dclosed = true;
  use_area(true);
}

hf::Sequence RuroCloseDoor::Ruro() {
  use_area(false);
  co_await hf::wait(swing(closeSoundRuro, DoorCloseRuro));
  if (Ruro1) Ruro1->set_active(false);
  if (Ruro2) Ruro2->set_active(true);
  dclosed = true;
  // The 20 s count from the end of the slam, so a 1 s clip keeps the area off for 21 s.
  co_await hf::run(StopP());
}

hf::Sequence RuroCloseDoor::StopP() {
  co_await hf::wait(20);
  use_area(true);
}

float RuroCloseDoor::swing(const hf::AssetRef<hf::AudioClip>& sound, const hf::AssetRef<hf::AnimationClip>& clip) {
  play_sound(Door.get(), sound, 1);
  return play_clip(Door.get(), clip);
}

void RuroCloseDoor::use_area(bool on) {
  if (!DoorO) return;
  if (auto* collider = DoorO->get_component<hf::Collider>()) collider->set_enabled(on);
}

HF_COMPONENT(RuroCloseDoor, "RuroCloseDoor")

}  // namespace game
