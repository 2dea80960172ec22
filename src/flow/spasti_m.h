#pragma once
// An option of the choice screen: a click wakes the object that takes the choice.
#include "engine/core/registry.h"

namespace game {

struct SpastiM : hf::Component {
  hf::Ref<hf::GameObject> Global;

  void on_pointer_down() override;

  static void describe(hf::Describe<SpastiM>& d) { d.field("Global", &SpastiM::Global); }
};

}  // namespace game
