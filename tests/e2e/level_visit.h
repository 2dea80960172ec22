#pragma once
// A visit to a level as a player: the English game on "continue", the screen faded in, and a
// level entered once its opening lets the player walk and look about.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/fps/first_person_controller.h"
#include "engine/fps/first_person_look.h"
#include "support/harness.h"
#include "world/fade_in_out.h"

namespace hf::testing {

class LevelVisit : public ::testing::Test {
 public:
  Harness game;
  void SetUp() override {
    game::FadeInOut::alpha = 1;
    game.prefs().set_int("LengSett", 1);
    game.prefs().set_int("NewLeng", 2);
    game.prefs().set_int("CON", 1);
  }
  bool shown(const std::string& path) {
    hf::GameObject* o = game.find(path);
    return o && o->active_in_hierarchy();
  }
  bool free_to_walk() {
    hf::GameObject* body = game.find("PlayerRig/Player");
    if (!body || !body->active_in_hierarchy() || !shown("PlayerRig/View/PlayerCamera1")) return false;
    auto* legs = body->get_component<hf::FirstPersonController>();
    auto* look = body->get_component<hf::FirstPersonLook>();
    return legs && !legs->frozen() && look && look->is_active_and_enabled() && !look->frozen();
  }
  // Starts the level and waits (up to 40 s of its opening) until the player is free.
  void enter(const std::string& level) {
    game.start(level);
    game.run(0.5);
    for (int i = 0; i < 40 * 60 && !free_to_walk(); ++i) game.frames(1);
    ASSERT_TRUE(free_to_walk()) << level;
    game.run(0.5);
  }
};

}  // namespace hf::testing
