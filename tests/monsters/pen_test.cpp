// The monster pen as the player meets it: seen through the window, chased round through the
// monster door (closed until the monster walks into it) and struck; the spike trap only the monster springs, the bell, and the decoy.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/fps/player_damage_handler.h"
#include "monsters/destructable.h"
#include "monsters/monster_ai.h"
#include "support/harness.h"
#include "world/toggle_door.h"

namespace {

using hf::Vec3;

class Pen : public ::testing::Test {
 protected:
  void SetUp() override { h.start("MonsterPen"); }
  game::AI::MonsterAI& ai() { return *h.find("Pen/Monster")->get_component<game::AI::MonsterAI>(); }
  game::Decorations::Destructable& health() {
    return *h.find("Pen/Monster")->get_component<game::Decorations::Destructable>();
  }
  hf::GameObject& monster() { return *h.find("Pen/Monster"); }
  hf::GameObject& player() { return *h.find("PlayerRig/Player"); }
  float player_health() { return player().get_component<hf::PlayerDamageHandler>()->health; }
  // Runs until `done` holds or `seconds` pass, noting each action the monster took on the way.
  template <class F>
  bool run_until(F done, double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      if (!actions.empty() && actions.back() == ai().currentAction) {
      } else {
        actions.push_back(ai().currentAction);
      }
      if (done()) return true;
      h.frames(1);
    }
    return done();
  }
  std::vector<std::string> actions;
  hf::testing::Harness h;
};

bool took(const std::vector<std::string>& actions, const std::string& a) {
  return std::find(actions.begin(), actions.end(), a) != actions.end();
}

TEST_F(Pen, ThePlayerAtTheWindowIsSeenChasedRoundThroughTheMonsterDoorAndStruck) {
  auto& door = *h.find("Pen/Yard/Door/MonsterVolume")->get_component<game::ToggleDoor>();
  ASSERT_TRUE(door.dclosed);
  bool chasing_at_the_door = false;
  ASSERT_TRUE(run_until([&] {
    if (!door.dclosed && !chasing_at_the_door) chasing_at_the_door = ai().currentAction == "MoveToTarget";
    return player_health() < 100;
  }, 20));
  EXPECT_EQ(player_health(), 75);
  EXPECT_TRUE(took(actions, "MoveToTarget"));
  EXPECT_TRUE(chasing_at_the_door);  // the door opened for the chase
  // It came through the door, the only way round from the north half.
  EXPECT_LT(monster().transform().position().z, 0);
  EXPECT_TRUE(run_until([&] { return ai().runningAway; }, 3));  // the retreat after the blow
}

TEST_F(Pen, TheSpikeTrapHurtsTheMonsterAloneAndTwoSpringsMakeItFlee) {
  // The player stands on the trap: nothing (only the monster's body reaches MonsterTrap).
  player().transform().set_position({6, 0, 4});
  h.run(1);
  EXPECT_FLOAT_EQ(health().HealthAmount(), 100);
  player().transform().set_position({-6, 0, -6.5f + 3});
  monster().transform().set_position({6, 0, 4});
  h.frames(3);
  EXPECT_NEAR(health().HealthAmount(), 60, 0.5f);
  monster().transform().set_position({6, 0, 6.5f});
  h.frames(3);
  monster().transform().set_position({6, 0, 4});
  h.frames(3);
  EXPECT_LT(health().HealthAmount(), ai().panicHealth);
  EXPECT_EQ(ai().currentAction, "RunAway");
  EXPECT_TRUE(ai().runningAway);
}

TEST_F(Pen, RingingTheBellBringsTheMonster) {
  h.run(0.5);
  player().transform().set_position({-6.5f, 0, -6.5f});
  ASSERT_TRUE(run_until([&] { return ai().currentAction == "MoveToTarget"; }, 1));
  EXPECT_TRUE(run_until([&] { return glm::distance(monster().transform().position(), player().transform().position()) < 2; }, 20));
}

TEST_F(Pen, TheDecoysCrumbsPassForThePlayerAndLightTheLamp) {
  player().transform().set_position({-3, 0, -6.2f});  // out of the monster's sight, by the button
  player().transform().set_rotation(hf::euler(0, 180, 0));
  h.run(1);
  EXPECT_FALSE(h.find("Pen/DecoyLamp")->active_self());
  h.click("Pen/DecoyButton");
  h.run(2);
  hf::GameObject& ball = *h.find("Pen/DecoyHolder/Ball");
  EXPECT_EQ(ball.layer(), 8);
  EXPECT_EQ(ball.find_child("CrumbA")->tag(), "Player");
  EXPECT_TRUE(h.find("Pen/DecoyLamp")->active_self());
}

}  // namespace

namespace {

// The player taken away while the next scene loads in the background and the monster is on
// the chase: the chase ends as one of a target that is gone, and the frames go on.
TEST_F(Pen, ThePlayerDestroyedDuringAnAsynchronousLoadMidChaseLeavesTheFramesRunning) {
  ASSERT_TRUE(run_until([&] { return ai().currentAction == "MoveToTarget"; }, 20));
  hf::destroy(*h.find("PlayerRig"));
  h.engine().load_scene_async("Dead");
  h.frames(1);  // the player goes at the end of this frame, while the load is under way
  EXPECT_TRUE(h.run_until_scene("Dead", 2));
  h.frames(10);
}

}  // namespace
