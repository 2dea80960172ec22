// Intros that hand the level to the player: the actor and the intro camera go under a dark
// cut and the player comes back.
#include <fmt/format.h>

#include "scene_run.h"

namespace {

class StarLevelTest : public SceneRun {
 protected:
  void start_intro(const char* member, const char* extra) {
    start(fmt::format(R"(
objects:
  - {{name: CamIntro}}
  - {{name: Max}}
  - {{name: PlayerRig, active: false}}
  - {{name: Hud, active: false}}
  - {{name: Task, active: false}}
  - name: Intro
    components: [{{type: {}, CamIntro: CamIntro, Player: PlayerRig, Hud: Hud, Max: Max{}}}]
)", member, extra));
  }
};

TEST_F(StarLevelTest, ThePlayerTakesOverNineteenSecondsIn) {
  start_intro("StarLevel", "");
  run_to(18 + 2 * frame);
  EXPECT_EQ(game::FadeInOut::fadeDir, +1);
  EXPECT_TRUE(active("Max"));
  auto player = run_until([&] { return active("PlayerRig"); }, 25);
  ASSERT_TRUE(player);
  EXPECT_NEAR(*player, 19, 2.5 * frame);
  EXPECT_TRUE(active("Hud"));
  EXPECT_FALSE(active("Max"));
  EXPECT_FALSE(active("CamIntro"));
  run_to(20 + 2 * frame);
  EXPECT_EQ(game::FadeInOut::fadeDir, -1);
}

TEST_F(StarLevelTest, Level6ShowsItsTaskFiveSecondsAfterTheScreenClears) {
  start_intro("StartLevel6", ", Up: Task");
  auto task = run_until([&] { return active("Task"); }, 30);
  ASSERT_TRUE(task);
  EXPECT_NEAR(*task, 25, 2.5 * frame);
}

}  // namespace
