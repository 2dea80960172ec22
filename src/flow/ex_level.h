#pragma once
// Leaving a level for the main menu (the pause menu's exit): the notes found in the level are
// forgotten, the screen darkens, the player and the interface are removed and the menu (or
// the menu's loading scene) replaces the level. ExLevel0..ExLevel8 and ExiteLivel2, one
// class; the table in ex_level.cpp gives each member's notes, wait and scene. ExiteLivel2
// leaves the player in place and has no fields.
#include "engine/core/registry.h"

namespace game {

struct ExLevel : hf::Component {
  hf::Ref<hf::GameObject> Play;
  hf::Ref<hf::GameObject> Hud;

  void on_start() override;
  hf::Sequence exit_to_menu();

  static void describe(hf::Describe<ExLevel>& d) {
    d.field("Play", &ExLevel::Play);
    d.field("Hud", &ExLevel::Hud);
  }
};

}  // namespace game
