#pragma once
// Level 5's camera on the shelf: taking it wakes the spiders, shows the button and the horror
// zone, and shuts the open door behind the player.
#include "engine/core/registry.h"

namespace game {

struct PicapLevel5 : hf::Component {
  hf::Ref<hf::GameObject> CameraOBJ, Cnopka, Horror, Pauki, DoorOpen;

  void Picap();

  static void describe(hf::Describe<PicapLevel5>& d) {
    d.field("CameraOBJ", &PicapLevel5::CameraOBJ);
    d.field("Cnopka", &PicapLevel5::Cnopka);
    d.field("Horror", &PicapLevel5::Horror);
    d.field("Pauki", &PicapLevel5::Pauki);
    d.field("DoorOpen", &PicapLevel5::DoorOpen);
    d.op("Picap", &PicapLevel5::Picap);
  }
};

}  // namespace game
