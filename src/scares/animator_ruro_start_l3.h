#pragma once
// Ruro at the start of level 3: on start its animator plays for 2 s, then Ruro and this
// object are gone for good.
#include "engine/core/game_object.h"
#include "engine/core/registry.h"

namespace game {

struct AnimatorRuroStartL3 : hf::Component {
  hf::Ref<hf::GameObject> Ruro;  // with an Animator, switched off in the scene
  void on_start() override { start_sequence(show()); }
  static void describe(hf::Describe<AnimatorRuroStartL3>& d) { d.field("Ruro", &AnimatorRuroStartL3::Ruro); }

 private:
  hf::Sequence show();
};

}  // namespace game
