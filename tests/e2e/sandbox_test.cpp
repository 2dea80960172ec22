// The sandbox played with the keyboard: the player walks onto the floor pads and the room's
// lights swap, walks up to an orb of the gaze gallery until it reacts, pushes a crate and walks
// under the corridor's low ceiling.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "support/harness.h"

namespace {

class Sandbox : public ::testing::Test {
 protected:
  hf::testing::Harness game;
  void SetUp() override {
    game.start("Sandbox");
    game.frames(1);
  }
  // Holds `key` for `seconds` of game time.
  void hold(const std::string& key, double seconds) {
    game.script("0 key_down " + key + "\n" + std::to_string(seconds) + " key_up " + key + "\n");
    game.run(seconds + 0.05);
  }
  bool shown(const std::string& path) {
    hf::GameObject* o = game.find(path);
    return o && o->active_in_hierarchy();
  }
  hf::Vec3 at(const std::string& path) { return game.find(path)->transform().position(); }
  int clones_of(const std::string& name) {
    int n = 0;
    for (auto& root : game.engine().scene().roots())
      if (root->name() == name + "(Clone)") ++n;
    return n;
  }
};

TEST_F(Sandbox, WalkingOntoThePadsSwapsTheRoomsLights) {
  ASSERT_TRUE(shown("Lights/Warm"));
  ASSERT_FALSE(shown("Lights/Cool"));
  hold("d", 1.15);  // 2.5 m to the right
  hold("w", 1.25);  // and onto the cool pad
  EXPECT_TRUE(shown("Lights/Cool"));
  EXPECT_FALSE(shown("Lights/Warm"));
  hold("a", 2.3);  // across to the warm pad: the pads stay armed
  EXPECT_TRUE(shown("Lights/Warm"));
  EXPECT_FALSE(shown("Lights/Cool"));
}

TEST_F(Sandbox, AnOrbLookedAtFromCloseByMakesItsCopyUntilTheGazeLeaves) {
  hold("a", 1.36);  // in line with the Create orb, 3 m to the left
  hold("w", 3.0);   // still too far away: the orb is seen but out of reach
  EXPECT_EQ(clones_of("Ghost"), 0);
  EXPECT_TRUE(shown("Gallery/Create/Standby"));
  hold("w", 2.5);  // up to its pedestal
  EXPECT_EQ(clones_of("Ghost"), 1);
  EXPECT_FALSE(shown("Gallery/Create/Standby"));
  hold("d", 0.6);  // the gaze slides off the orb
  game.run(0.6);
  EXPECT_EQ(clones_of("Ghost"), 0);
  EXPECT_TRUE(shown("Gallery/Create/Standby"));
}

TEST_F(Sandbox, WalkingIntoACratePushesItAhead) {
  const hf::Vec3 start = at("Crates/PushMe");
  hold("w", 2.0);
  const hf::Vec3 now = at("Crates/PushMe");
  EXPECT_GT(now.z - start.z, 1.0f);
  EXPECT_LT(at("PlayerRig/Player").z, now.z);  // still in front of the player
}

TEST_F(Sandbox, ThePlayerWalksUnderTheCorridorsLowStretchOfCeiling) {
  hf::GameObject* low = game.find("Corridor/LowCeiling");
  ASSERT_TRUE(low);
  // Lower than the player plus a step, higher than the player.
  float underside = low->transform().position().y - low->transform().local_scale().y / 2;
  ASSERT_LT(underside, 2.1f);
  ASSERT_GT(underside, 1.9f);
  game.find("PlayerRig/Player")->transform().set_position({0, 0, 10});  // in the corridor's mouth
  game.frames(1);
  hold("w", 2.5);
  hf::Vec3 player = at("PlayerRig/Player");
  EXPECT_GT(player.z, 14.5f);  // out the far side
  EXPECT_NEAR(player.y, 0, 0.05f);
}

}  // namespace
