#pragma once
// The end of a level: the screen darkens, the player and the player's interface are removed
// and the next loading scene replaces the level. One class for every member; the table in
// level_end.cpp gives each one's darkening, wait and loading scene.
#include "engine/core/registry.h"

namespace game {

struct LevelEnd : hf::Component {
  hf::Ref<hf::GameObject> Player;
  hf::Ref<hf::GameObject> PlayerHud;

  void on_start() override;
  hf::Sequence leave_level();

  static void describe(hf::Describe<LevelEnd>& d) {
    d.field("Player", &LevelEnd::Player);
    d.field("PlayerHud", &LevelEnd::PlayerHud);
  }
};

}  // namespace game
