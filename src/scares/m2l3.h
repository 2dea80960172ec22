#pragma once
// A monster that opens and vanishes: on start `Manstr` plays `MonstrOpen`; 3 s later it is gone.
#include "engine/anim/animation_clip.h"
#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"

namespace game {

struct M2L3 : hf::Component {
  hf::Ref<hf::GameObject> Manstr;
  hf::AssetRef<hf::AnimationClip> MonstrOpen;
  void on_start() override { start_sequence(open()); }
  static void describe(hf::Describe<M2L3>& d) {
    d.field("Manstr", &M2L3::Manstr);
    d.field("MonstrOpen", &M2L3::MonstrOpen);
  }

 private:
  hf::Sequence open();
};

}  // namespace game
