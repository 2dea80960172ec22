#pragma once
// A door that wants a crowbar the player has not got: tapping it hides the door's tap box
// and shows a message for five seconds, then puts both back.
#include "engine/core/registry.h"

namespace game {

struct Lom : hf::Component {
  hf::Ref<hf::GameObject> LOMCube, SMS;

  void Picap() { start_sequence(hint()); }

  static void describe(hf::Describe<Lom>& d) {
    d.field("LOMCube", &Lom::LOMCube);
    d.field("SMS", &Lom::SMS);
    d.op("Picap", &Lom::Picap);
  }

 private:
  hf::Sequence hint();
};

}  // namespace game
