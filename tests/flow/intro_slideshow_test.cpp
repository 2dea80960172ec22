// The story slide shows: each panel's time on screen and the way on at the end.
#include <fmt/format.h>

#include "scene_run.h"

namespace {

// Runs a slide-show member in a scene of five hidden panels and a hidden way-on object, then times
// what appears and when the screen fade turns. The member's type and the name of its way-on field
// are filled into the scene text, so one helper serves both shows. Panel times are read in order
// along a single run, so each call picks up where the last one stopped and a panel already gone
// can't be timed again.
class IntroSlideshowTest : public SceneRun {
 protected:
  void start_show(const char* member, const char* way_on_field) {
    start(fmt::format(R"(
objects:
  - {{name: I1, active: false}}
  - {{name: I2, active: false}}
  - {{name: I3, active: false}}
  - {{name: I4, active: false}}
  - {{name: I5, active: false}}
  - {{name: WayOn, active: false}}
  - name: Show
    components: [{{type: {}, I1: I1, I2: I2, I3: I3, I4: I4, I5: I5, {}: WayOn}}]
)", member, way_on_field));
  }
  // When panel `path` appears and disappears, seconds after the start.
  std::pair<double, double> shown(const std::string& path, double max) {
    // Both limits count from the scene's start, not from this call. A panel that misses its limit
    // gives -1, which lies outside the tolerance of the expected times.
    auto on = run_until([&] { return active(path); }, max);
    auto off = run_until([&] { return !active(path); }, max);
    return {on.value_or(-1), off.value_or(-1)};
  }
};

TEST_F(IntroSlideshowTest, TheOpeningShowsFivePanelsThenWakesItsLoaderAt63Seconds) {
  start_show("IntroLevel0", "Load");
  // Start and end of each panel: 11 seconds, three of 15, then 7, which adds up to 63.
  const std::pair<double, double> expected[] = {{0, 11}, {11, 26}, {26, 41}, {41, 56}, {56, 63}};
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k + 1);
    auto [on, off] = shown(fmt::format("I{}", k + 1), 70);
    // From the second panel on, the wait steps one frame past the cut before it looks, so the time
    // read is a frame late; the tolerance of 2.5 frames covers that.
    EXPECT_NEAR(on, expected[k].first, 2.5 * frame);
    EXPECT_NEAR(off, expected[k].second, 2.5 * frame);
    if (k < 4) {
      EXPECT_TRUE(active(fmt::format("I{}", k + 2)));  // the cut swaps them at once
    }
  }
  EXPECT_TRUE(active("WayOn"));
  EXPECT_EQ(game::FadeInOut::fadeDir, -1);  // clearing over the next scene's first moment
}

TEST_F(IntroSlideshowTest, TheCutBetweenPanelsIsASecondOfDarkThenClearing) {
  start_show("IntroLevel0", "Load");
  run_to(10 + 2 * frame);
  EXPECT_EQ(game::FadeInOut::fadeDir, +1);
  EXPECT_FLOAT_EQ(game::FadeInOut::fadeSpeed, 0.5f);
  EXPECT_TRUE(active("I1"));
  run_to(11 + 2 * frame);
  EXPECT_EQ(game::FadeInOut::fadeDir, -1);
  EXPECT_TRUE(active("I2"));
}

TEST_F(IntroSlideshowTest, TheChoiceShowTakesSeventySecondsToItsChoiceScreen) {
  start_show("IntroVibor", "Vibor");
  auto [on, off] = shown("I2", 80);
  EXPECT_NEAR(on, 11, 2.5 * frame);
  EXPECT_NEAR(off, 11 + 17, 2.5 * frame);
  auto choice = run_until([&] { return active("WayOn"); }, 80);
  ASSERT_TRUE(choice);
  EXPECT_NEAR(*choice, 70, 2.5 * frame);
  EXPECT_FALSE(active("I5"));
}

}  // namespace
