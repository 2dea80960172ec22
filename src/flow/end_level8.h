#pragma once
// Level 8's ending swap: the player and the interface vanish and the ending's own scene
// object takes over. The scene binds Picap.
#include "engine/core/registry.h"

namespace game {

struct ENDLevel8 : hf::Component {
  hf::Ref<hf::GameObject> Player;
  hf::Ref<hf::GameObject> Hud;
  hf::Ref<hf::GameObject> ENDSCENA;

  void Picap();

  static void describe(hf::Describe<ENDLevel8>& d) {
    d.field("Player", &ENDLevel8::Player);
    d.field("Hud", &ENDLevel8::Hud);
    d.field("ENDSCENA", &ENDLevel8::ENDSCENA);
    d.op("Picap", &ENDLevel8::Picap);
  }
};

}  // namespace game
