#pragma once
// A goal's link to what follows it: `Picap` (bound by the scene to a pick-up, a tap or a
// puzzle's success) wakes one object. DoorWinLevel2 (its "LevelWin") also runs it as soon as
// it wakes; PitanieON and WinLevel6 (their "Win") wait for the call. One class.
#include "engine/core/registry.h"

namespace game {

struct PicapLink : hf::Component {
  hf::Ref<hf::GameObject> target;  // "LevelWin" or "Win" in the scene, by member

  void on_start() override;
  void Picap();

  static void describe(hf::Describe<PicapLink>& d) {
    d.field("LevelWin", &PicapLink::target);
    d.field("Win", &PicapLink::target);
    d.op("Picap", &PicapLink::Picap);
  }
};

}  // namespace game
