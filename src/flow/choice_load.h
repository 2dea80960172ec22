#pragma once
// The two ways out of the choice screen: the screen disappears in both languages and the
// chosen level loads. BejatLoad (run) and SpastiLoad (save her), one class.
#include "engine/core/registry.h"

namespace game {

struct ChoiceLoad : hf::Component {
  hf::Ref<hf::GameObject> ViborRU;
  hf::Ref<hf::GameObject> ViborENG;

  void on_start() override;
  hf::Sequence take_choice();

  static void describe(hf::Describe<ChoiceLoad>& d) {
    d.field("ViborRU", &ChoiceLoad::ViborRU);
    d.field("ViborENG", &ChoiceLoad::ViborENG);
  }
};

}  // namespace game
