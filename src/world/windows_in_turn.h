#pragma once
// Windows lighting up one after another from the first frame, then the component's object
// goes. Okna lights three, half a second apart; StekloB twelve, in the rhythm of its table.
#include "engine/core/registry.h"

namespace game {

struct WindowsInTurn : hf::Component {
  hf::Ref<hf::GameObject> Okno1, Okno2, Okno3, Okno4, Okno5, Okno6, Okno7, Okno8, Okno9, Okno10, Okno11, Okno12;
  void on_start() override;
  static void describe(hf::Describe<WindowsInTurn>& d) {
    d.field("Okno1", &WindowsInTurn::Okno1);
    d.field("Okno2", &WindowsInTurn::Okno2);
    d.field("Okno3", &WindowsInTurn::Okno3);
    d.field("Okno4", &WindowsInTurn::Okno4);
    d.field("Okno5", &WindowsInTurn::Okno5);
    d.field("Okno6", &WindowsInTurn::Okno6);
    d.field("Okno7", &WindowsInTurn::Okno7);
    d.field("Okno8", &WindowsInTurn::Okno8);
    d.field("Okno9", &WindowsInTurn::Okno9);
    d.field("Okno10", &WindowsInTurn::Okno10);
    d.field("Okno11", &WindowsInTurn::Okno11);
    d.field("Okno12", &WindowsInTurn::Okno12);
  }

 private:
  hf::Sequence light_up();
};

}  // namespace game
