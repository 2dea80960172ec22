#pragma once
// A pick-up that ends the level: the screen darkens, the level end wakes and the door it
// stood behind is taken away.
#include "engine/core/registry.h"

namespace game {

struct PicapLewelWin : hf::Component {
  hf::Ref<hf::GameObject> LevelWin;
  hf::Ref<hf::GameObject> DoorObject;

  void Picap();

  static void describe(hf::Describe<PicapLewelWin>& d) {
    d.field("LevelWin", &PicapLewelWin::LevelWin);
    d.field("DoorObject", &PicapLewelWin::DoorObject);
    d.op("Picap", &PicapLewelWin::Picap);
  }
};

}  // namespace game
