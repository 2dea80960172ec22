#pragma once
// Death in a level: the notes found in it are forgotten, the screen darkens, the player and
// the player's interface are removed and the death scene replaces the level. "Level" stays
// as it was, so Continue resumes at the last checkpoint. ExitLevel1..ExitLevel8, one class;
// the table in exit_level.cpp gives each member's notes, wait and scene.
#include "engine/core/registry.h"

namespace game {

struct ExitLevel : hf::Component {
  hf::Ref<hf::GameObject> Player;  // found by its tag when the exit starts
  hf::Ref<hf::GameObject> Hud;

  void on_start() override;
  hf::Sequence Dead();

  static void describe(hf::Describe<ExitLevel>& d) {
    d.field("Player", &ExitLevel::Player);
    d.field("Hud", &ExitLevel::Hud);
  }
};

}  // namespace game
