#pragma once
// The escape's epilogue: the long drive, the letter, and the monster at the windscreen
// before the glass cracks and the menu returns. Sequences Start, Load, Load1.
#include "engine/core/registry.h"

namespace game {

struct Prolog : hf::Component {
  hf::Ref<hf::GameObject> L1;      // the letter
  hf::Ref<hf::GameObject> L2;      // the dashboard glow
  hf::Ref<hf::GameObject> Mon;     // the monster
  hf::Ref<hf::GameObject> Steklo;  // the cracked glass

  void on_start() override;
  hf::Sequence Start();
  hf::Sequence Load();
  hf::Sequence Load1();

  static void describe(hf::Describe<Prolog>& d) {
    d.field("L1", &Prolog::L1);
    d.field("L2", &Prolog::L2);
    d.field("Mon", &Prolog::Mon);
    d.field("Steklo", &Prolog::Steklo);
  }
};

}  // namespace game
