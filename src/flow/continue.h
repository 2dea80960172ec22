#pragma once
// The main menu offers Continue only once a game has been started; until then a greyed
// placeholder stands in its place.
#include "engine/core/registry.h"

namespace game {

struct Continue : hf::Component {
  hf::Ref<hf::GameObject> ContinueON;
  hf::Ref<hf::GameObject> ContinueOFF;

  void on_start() override;

  static void describe(hf::Describe<Continue>& d) {
    d.field("ContinueON", &Continue::ContinueON);
    d.field("ContinueOFF", &Continue::ContinueOFF);
  }
};

}  // namespace game
