#pragma once
// Level 7's way out: the pack of photos is found, the camcorder is saved and the road goes
// on to the loading scene of level 8. Sequences Up, then Load.
#include "engine/core/registry.h"

namespace game {

struct End8 : hf::Component {
  hf::Ref<hf::GameObject> Pachka;      // shown when the sequence starts
  hf::Ref<hf::GameObject> SaveCamera;  // activated before the load (saves the camcorder)
  hf::Ref<hf::GameObject> Player;
  hf::Ref<hf::GameObject> Hud;

  void on_start() override;
  hf::Sequence Up();
  hf::Sequence Load();

  static void describe(hf::Describe<End8>& d) {
    d.field("Pachka", &End8::Pachka);
    d.field("SaveCamera", &End8::SaveCamera);
    d.field("Player", &End8::Player);
    d.field("Hud", &End8::Hud);
  }
};

}  // namespace game
