#include "world/scripted_door.h"

#include "world/door_parts.h"
#include "world/family.h"

namespace game {

void ScriptedDoor::Close() {
  door::play_sound(Door.get(), closeSound, 1);
  door::play_clip(Door.get(), DoorClose);
}

// Only DoorL9 has the fields, so on DoorClose it does nothing.
void ScriptedDoor::Open() {
  door::play_sound(Door.get(), OpenSound, 1);
  door::play_clip(Door.get(), DoorOpen);
}

[[maybe_unused]] static const bool registered =
    register_member<ScriptedDoor>("DoorClose", {"Door", "DoorClose", "closeSound"}) &&
    register_member<ScriptedDoor>("DoorL9", {"Door", "DoorClose", "closeSound", "OpenSound", "DoorOpen"});

}  // namespace game
