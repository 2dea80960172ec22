#pragma once
// New Game, once its button wakes this object: a first game goes to the intro; with a game
// already started the player is asked before the progress is overwritten.
#include "engine/core/registry.h"

namespace game {

struct StartLevel : hf::Component {
  hf::Ref<hf::GameObject> Menu;
  hf::Ref<hf::GameObject> Logo;

  void on_start() override;
  hf::Sequence leave_menu_for(const char* scene);

  static void describe(hf::Describe<StartLevel>& d) {
    d.field("Menu", &StartLevel::Menu);
    d.field("Logo", &StartLevel::Logo);
  }
};

}  // namespace game
