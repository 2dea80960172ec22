#pragma once
// The accepted door code of level 4: the door shows open and the level ends.
#include "engine/core/registry.h"

namespace game {

struct Level4WinCode : hf::Component {
  hf::Ref<hf::GameObject> DoorOpen;
  hf::Ref<hf::GameObject> LevelWin;

  void Win();

  static void describe(hf::Describe<Level4WinCode>& d) {
    d.field("DoorOpen", &Level4WinCode::DoorOpen);
    d.field("LevelWin", &Level4WinCode::LevelWin);
    d.op("Win", &Level4WinCode::Win);
  }
};

}  // namespace game
