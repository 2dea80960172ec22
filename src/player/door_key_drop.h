#pragma once
// A key dropped behind a door (level 8): taking it opens the door, shows what the door hid,
// and arms the trigger beyond it.
#include "engine/core/registry.h"

namespace game {

struct DoorKeyDrop : hf::Component {
  hf::Ref<hf::GameObject> DoorClose, DoorOpen, Pic, Key, TriggerM;

  void Picap();

  static void describe(hf::Describe<DoorKeyDrop>& d) {
    d.field("DoorClose", &DoorKeyDrop::DoorClose);
    d.field("DoorOpen", &DoorKeyDrop::DoorOpen);
    d.field("Pic", &DoorKeyDrop::Pic);
    d.field("Key", &DoorKeyDrop::Key);
    d.field("TriggerM", &DoorKeyDrop::TriggerM);
    d.op("Picap", &DoorKeyDrop::Picap);
  }
};

}  // namespace game
