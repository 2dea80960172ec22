// Playing with a gamepad, scripted as SDL would feed it: the left stick walks (out of the test
// room through its door), the right stick looks at its own speed, the left trigger runs,
// x uses what the view looks at, and b opens the pause menu.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/fps/first_person_controller.h"
#include "support/harness.h"

namespace {

TEST(Gamepad, TheLeftStickWalksOutOfTheTestRoomThroughItsDoor) {
  hf::testing::Harness game;
  game.start("Level1-Test2");
  game.run(0.5);
  hf::Vec3 from = game.find("PlayerRig/Player")->transform().position();
  game.script("0 pad_axis lefty -1");  // pushed forward
  game.run(1.5);
  EXPECT_GT(game.find("PlayerRig/Player")->transform().position().z, from.z + 1);
  ASSERT_TRUE(game.run_until_scene("Load1", 6));
}

TEST(Gamepad, TheRightStickLooksTheTriggerRunsAndXUses) {
  hf::testing::Harness game;
  game.start("Sandbox");
  game.frames(2);
  hf::Transform& body = game.find("PlayerRig/Player")->transform();
  float yaw = body.euler_angles_world().y;
  game.script("0 pad_axis rightx 1\n1 pad_axis rightx 0.1");  // a second fully over, then rest
  game.run(1.5);
  EXPECT_NEAR(body.euler_angles_world().y - yaw, 150, 3) << "150 degrees a second";

  auto* legs = game.find("PlayerRig/Player")->get_component<hf::FirstPersonController>();
  game.script("0 pad_axis lefty -1\n0 pad_axis lefttrigger 1");
  game.run(0.5);
  EXPECT_TRUE(legs->running());
  game.script("0 pad_axis lefty 0\n0 pad_axis lefttrigger 0");
  game.run(0.3);

  // The use bench on the back wall, looked at from within reach.
  hf::Vec3 bench = game.find("UseBench")->transform().position();
  body.set_position({bench.x, 0, bench.z + 1.6f});
  body.set_rotation(hf::euler(0, 180, 0));
  game.frames(3);
  game.script("0 pad_button x down\n0.05 pad_button x up");
  game.run(0.2);
  EXPECT_TRUE(game.find("UseBench/Lit")->active_self());
}

TEST(Gamepad, BOpensALevelsPauseMenu) {
  hf::testing::Harness game;
  game.start("Level3");
  game.run(3);
  game.script("0 pad_button b down\n0.05 pad_button b up");
  game.run(0.2);
  EXPECT_TRUE(game.find("Notebook/Panel")->active_in_hierarchy());
}

}  // namespace
