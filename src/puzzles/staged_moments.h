#pragma once
// Small staged moments that run as their object wakes, and level 1's basement switch.
//   SobWinL1  `Picap`: the rain, the siren and the notes come, the door block goes
//   Komnata1  a rattle, a second of darkness, and the body is there when the light comes back
//   StL3      `TargetM` on, and `ST` a second later
#include "engine/core/registry.h"

namespace game {

struct SobWinL1 : hf::Component {
  hf::Ref<hf::GameObject> NadpisHud, ZapiskaRU, ZapiskaENG, TriggerOK, CUBDOOR, Sirena, Saund1OFF, Saund2ON, DOJD;

  void Picap();

  static void describe(hf::Describe<SobWinL1>& d);
};

struct Komnata1 : hf::Component {
  hf::Ref<hf::GameObject> Trup, Traska;

  void on_start() override { start_sequence("horror1", horror1()); }

  static void describe(hf::Describe<Komnata1>& d) {
    d.field("Trup", &Komnata1::Trup);
    d.field("Traska", &Komnata1::Traska);
  }

 private:
  hf::Sequence horror1();
};

struct StL3 : hf::Component {
  hf::Ref<hf::GameObject> TargetM, ST;

  void on_start() override { start_sequence("inter", inter()); }

  static void describe(hf::Describe<StL3>& d) {
    d.field("TargetM", &StL3::TargetM);
    d.field("ST", &StL3::ST);
  }

 private:
  hf::Sequence inter();
};

}  // namespace game
