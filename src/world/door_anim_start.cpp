/*
 * Opens a door as soon as the component starts, sound first and then clip.
 */
#include "world/door_anim_start.h"

#include "world/door_parts.h"
#include "world/family.h"

namespace game {

void DoorAnimStart::on_start() { AnimationStart(); }

void DoorAnimStart::AnimationStart() {
  door::play_sound(Door.get(), openSound, openvolum);
  door::play_clip(Door.get(), DoorOpen);
}

// AnimationStartL6 keeps no sound field, so its `openSound` stays empty and play_sound returns
// early.
[[maybe_unused]] static const bool registered =
    register_member<DoorAnimStart>("AnimStart", {"Door", "DoorOpen", "openSound", "openvolum"}) &&
    register_member<DoorAnimStart>("AnimationStartL6", {"Door", "DoorOpen"});

}  // namespace game
