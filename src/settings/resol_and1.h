#pragma once
// Lowers the render resolution of phone and tablet screens by the long table: the screen is
// named when the scene is created and its resolution set when the component starts. Run it
// once per run (the boot scene): the lowered size would be looked up again otherwise.
#include <string>

#include "engine/core/registry.h"

namespace game {

struct ResolAND1 : hf::Component {
  std::string rez;  // this screen's size key

  void on_create() override;
  void on_start() override;

  static void describe(hf::Describe<ResolAND1>& d) { d.field("rez", &ResolAND1::rez); }
};

}  // namespace game
