// Objects with a lifetime.
#include "scene_run.h"

namespace {

class BLDeadTimeTest : public SceneRun {};

TEST_F(BLDeadTimeTest, AnObjectLivesItsDeadTimeFromItsFirstActivation) {
  start(R"(
objects:
  - {name: Spark, components: [{type: BL_DeadTime, deadTime: 1.5}]}
  - {name: Flash, components: [{type: BL_DeadTime}]}
  - {name: Later, active: false, components: [{type: BL_DeadTime, deadTime: 1}]}
)");
  game.frames(1);
  EXPECT_FALSE(exists("Flash"));  // the default of 0: gone at once
  run_to(1);
  // Woken at about 1 s with a dead time of 1, it should go at about 2 s; counting from the scene's
  // start would have ended it around now.
  game.find("Later")->set_active(true);
  auto spark_gone = run_until([&] { return !exists("Spark"); }, 3);
  ASSERT_TRUE(spark_gone);
  // Removal happens on a frame, so the time may be off by one and a half frames.
  EXPECT_NEAR(*spark_gone, 1.5, 1.5 * frame);
  auto later_gone = run_until([&] { return !exists("Later"); }, 3);
  ASSERT_TRUE(later_gone);
  EXPECT_NEAR(*later_gone, 2, 1.5 * frame);
}

}  // namespace
