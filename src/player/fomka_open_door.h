#pragma once
// The crowbar at work: switched on by the door's crowbar trigger, it takes the trigger away,
// and 2.2 seconds later the door stands open with its message.
#include "engine/core/registry.h"

namespace game {

struct FomkaOpenDoor : hf::Component {
  hf::Ref<hf::GameObject> OpenSMS, TriggerFomka, OpenDoor;

  void on_start() override { start_sequence(force()); }

  static void describe(hf::Describe<FomkaOpenDoor>& d) {
    d.field("OpenSMS", &FomkaOpenDoor::OpenSMS);
    d.field("TriggerFomka", &FomkaOpenDoor::TriggerFomka);
    d.field("OpenDoor", &FomkaOpenDoor::OpenDoor);
  }

 private:
  hf::Sequence force();
};

}  // namespace game
