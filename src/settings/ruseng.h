#pragma once
// One bilingual pair: the Russian and the English variant of a scene object. When the scene
// starts, the variant of the stored language ("NewLeng": 1 Russian, 2 English) is shown and
// the other hidden; before a language is chosen both keep the flags the scene gave them.
#include "engine/core/registry.h"

namespace game {

struct RUSENG : hf::Component {
  hf::Ref<hf::GameObject> thisObjectENG;
  hf::Ref<hf::GameObject> thisObjectRU;

  void on_start() override;

  static void describe(hf::Describe<RUSENG>& d) {
    d.field("thisObjectENG", &RUSENG::thisObjectENG);
    d.field("thisObjectRU", &RUSENG::thisObjectRU);
  }
};

}  // namespace game
