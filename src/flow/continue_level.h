#pragma once
// Continue, once its button wakes this object: the menu goes dark and the continue
// dispatcher takes over.
#include "engine/core/registry.h"

namespace game {

struct ContinueLevel : hf::Component {
  hf::Ref<hf::GameObject> Menu;
  hf::Ref<hf::GameObject> Logo;

  void on_start() override;
  hf::Sequence leave_menu();

  static void describe(hf::Describe<ContinueLevel>& d) {
    d.field("Menu", &ContinueLevel::Menu);
    d.field("Logo", &ContinueLevel::Logo);
  }
};

}  // namespace game
