// Quality levels and the screen, as settings menus use them headless.
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/render/screen.h"
#include "render_fixture.h"

namespace hf::test {
namespace {

// Changes the static Quality and Screen settings and reads back what they and the rest of the
// engine then report. Each step starts from the state the previous one left, so the order of calls
// within a test matters: the held-back quality change relies on level 0 being set just before it,
// and the ignored resolution on 800x600 being in force.
class DisplaySettings : public RenderTest {
 protected:
  void SetUp() override { add_systems(); }
};

TEST_F(DisplaySettings, QualityLevelsAreClampedAndCanHoldBackTheExpensiveChanges) {
  EXPECT_EQ(Quality::level(), Quality::default_level);
  for (int level : {0, 2, 3, 4, 5}) {
    Quality::set_level(level);
    EXPECT_EQ(Quality::level(), level);
    EXPECT_STREQ(Quality::current().name, Quality::table(level).name);
  }
  // Out-of-range levels go to the nearest end: 9 becomes 5 and -3 becomes 0.
  Quality::set_level(9);
  EXPECT_EQ(Quality::level(), 5);
  Quality::set_level(-3);
  EXPECT_EQ(Quality::level(), 0);

  // Lower levels draw fewer lights and a smaller picture.
  for (int level = 1; level < Quality::level_count; ++level) {
    EXPECT_GE(Quality::table(level).lights_per_object, Quality::table(level - 1).lights_per_object);
    EXPECT_GE(Quality::table(level).render_scale, Quality::table(level - 1).render_scale);
  }

  // With false, the cheap settings move to level 5 at once while render_scale keeps its level 0
  // value, so current() is then a mix of two table rows.
  Quality::set_level(5, false);  // from level 0
  EXPECT_EQ(Quality::level(), 5);
  EXPECT_EQ(Quality::current().lights_per_object, Quality::table(5).lights_per_object);
  EXPECT_EQ(Quality::current().render_scale, Quality::table(0).render_scale);
  // The level is already 5 here, yet the call must still apply the scale held back above. An early
  // return for an unchanged level would break this.
  Quality::set_level(5);
  EXPECT_EQ(Quality::current().render_scale, Quality::table(5).render_scale);
}

TEST_F(DisplaySettings, SettingTheResolutionResizesTheSurfaceCamerasAndInput) {
  start("objects: [{name: Eye, components: [{type: Camera, viewport: [0, 0, 0.5, 1]}]}]");
  EXPECT_EQ(Screen::width(), 1280);
  EXPECT_EQ(Screen::height(), 720);
  Screen::set_resolution(800, 600, true, 60);
  EXPECT_EQ(Screen::width(), 800);
  EXPECT_TRUE(Screen::fullscreen());
  EXPECT_EQ(Screen::current_resolution(), (Resolution{800, 600, 60}));
  // Screen answers at once; input and the camera are checked after a frame has run with the new
  // size.
  frames(1);
  EXPECT_EQ(input.screen_width(), 800);
  EXPECT_EQ(input.screen_height(), 600);
  // Half of the new width: 0.5 * 800 = 400.
  EXPECT_EQ(comp<Camera>("Eye").pixel_rect(), (Rect{0, 0, 400, 600}));

  Screen::set_resolution(0, 600, false);  // nonsense is ignored
  EXPECT_EQ(Screen::width(), 800);
  Screen::set_resolution(1024, 576, false);
  EXPECT_FALSE(Screen::fullscreen());
  EXPECT_EQ(Screen::current_resolution(), (Resolution{1280, 720, 60}));  // the desktop's
  Screen::set_cursor_locked(true);
  EXPECT_TRUE(Screen::cursor_locked());
}

}  // namespace
}  // namespace hf::test
