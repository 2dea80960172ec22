/*
 * Makes all five switches in a single call: the shut door and the key go off, the rest comes on.
 */
#include "player/door_key_drop.h"

#include "flow/object_refs.h"

namespace game {

void DoorKeyDrop::Picap() {
  set_active(DoorClose, false);
  set_active(DoorOpen, true);
  set_active(Pic, true);
  set_active(Key, false);
  set_active(TriggerM, true);
}

}  // namespace game

HF_COMPONENT(game::DoorKeyDrop, "DoorKeyDrop")
