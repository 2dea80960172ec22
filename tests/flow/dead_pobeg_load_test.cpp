// The two ways into the bad ending: a pause, a slow darkening, then "DeadPobeg".
#include <fmt/format.h>

#include "scene_run.h"

namespace {

// Runs both components through one table of pause, fade speed and load time, checking the fade
// just before and just after the pause, then the moment of the load.
struct Case {
  const char* member;
  double pause;
  float speed;
  double load_at;
};

class DeadPobegLoadTest : public SceneRun {};

TEST_F(DeadPobegLoadTest, EachMemberPausesDarkensAndLoadsTheEscape) {
  const Case cases[] = {{"DeadLevel7Win", 2, 0.2f, 5}, {"TheeEnd", 4, 0.4f, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    // The fade direction is shared by the whole game, so -1 is set here to keep the "not yet"
    // check independent of the previous case.
    game::FadeInOut::clear(0.5f);
    start(fmt::format("objects: [{{name: Car, components: [{{type: {}}}]}}]", c.member));
    run_to(c.pause - frame);
    EXPECT_EQ(game::FadeInOut::fadeDir, -1);  // not yet
    run_to(c.pause + 2 * frame);
    EXPECT_EQ(game::FadeInOut::fadeDir, +1);
    EXPECT_FLOAT_EQ(game::FadeInOut::fadeSpeed, c.speed);
    // Both load three seconds after darkening: 2 + 3 = 5 and 4 + 3 = 7.
    run_to(c.load_at + 4 * frame);
    ASSERT_TRUE(loaded("DeadPobeg"));
    EXPECT_NEAR(*loaded("DeadPobeg"), c.load_at, 2.5 * frame);
  }
}

}  // namespace
