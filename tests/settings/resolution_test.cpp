// Lower render resolutions for phone and tablet screens, by the three tables.
#include "engine/render/screen.h"
#include "settings/resol_and.h"
#include "settings/resol_and1.h"
#include "settings_fixture.h"

namespace {

struct ScreenCase {
  hf::Resolution screen;
  hf::Resolution short_table, middle_table, long_table;  // {0, 0, 0}: unchanged
};

const hf::Resolution unchanged{0, 0, 0};

class Resolution : public SettingsTest, public ::testing::WithParamInterface<ScreenCase> {
 protected:
  // The mode the component of `type` asks for on this screen, or `unchanged`. The renderer
  // takes a request at the start of each frame, so it is read as soon as the component has
  // acted: the creation-time tables ask while the scene is built, the long table when it
  // starts in the first frame. Headless, the surface takes the size at once and keeps it.
  hf::Resolution asked_by(const std::string& type) {
    hf::Screen::reset();
    hf::Screen::report_display(GetParam().screen, {});
    start("objects: [{name: Screen, components: [{type: " + type + "}]}]");
    hf::Screen::Request request;
    bool asked = hf::Screen::take_request(request);
    frames(1);
    if (!asked) asked = hf::Screen::take_request(request);
    frames(1);
    if (!asked) {
      EXPECT_EQ(hf::Screen::width(), 1280) << type;
      EXPECT_EQ(hf::Screen::height(), 720) << type;
      return unchanged;
    }
    EXPECT_TRUE(request.fullscreen) << type;
    EXPECT_TRUE(hf::Screen::fullscreen()) << type;
    EXPECT_EQ(hf::Screen::width(), request.mode.width) << type;
    EXPECT_EQ(hf::Screen::height(), request.mode.height) << type;
    return request.mode;
  }
};

TEST_P(Resolution, EachTableGivesItsOwnMode) {
  const ScreenCase& c = GetParam();
  EXPECT_EQ(asked_by("GraphicsInitializator"), c.short_table);
  EXPECT_EQ(asked_by("ResolAND"), c.middle_table);
  EXPECT_EQ(asked_by("ResolAND1"), c.long_table);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, Resolution,
    ::testing::Values(
        ScreenCase{{2560, 1440, 60}, {1280, 720, 60}, {1600, 900, 60}, {1600, 900, 60}},
        ScreenCase{{1920, 1200, 60}, {1024, 640, 60}, {1280, 768, 60}, {1280, 768, 60}},
        ScreenCase{{1920, 1080, 60}, {1024, 576, 60}, {1280, 720, 60}, {1280, 720, 60}},
        ScreenCase{{1600, 1200, 60}, {1024, 768, 60}, {1400, 1050, 60}, {1400, 1050, 60}},
        ScreenCase{{2048, 1536, 60}, {1024, 768, 60}, {1400, 1050, 60}, {1400, 1050, 60}},
        ScreenCase{{3168, 1440, 60}, unchanged, unchanged, {2376, 1080, 120}},
        ScreenCase{{2340, 1080, 60}, unchanged, unchanged, {1480, 720, 60}},
        ScreenCase{{2009, 1080, 60}, unchanged, unchanged, {1480, 720, 60}},
        ScreenCase{{1440, 720, 60}, unchanged, unchanged, {1200, 600, 60}},
        ScreenCase{{2312, 1080, 60}, unchanged, unchanged, {1249, 600, 60}},
        ScreenCase{{1560, 720, 60}, unchanged, unchanged, {1024, 576, 60}},
        ScreenCase{{960, 480, 60}, unchanged, unchanged, {960, 480, 60}},
        ScreenCase{{800, 480, 60}, unchanged, unchanged, {700, 420, 60}},
        ScreenCase{{1280, 800, 60}, unchanged, unchanged, {1280, 800, 60}},
        ScreenCase{{2560, 1600, 60}, unchanged, unchanged, {1280, 768, 60}},
        ScreenCase{{3840, 2160, 60}, unchanged, unchanged, unchanged},
        ScreenCase{{1366, 768, 60}, unchanged, unchanged, unchanged}));

TEST_F(SettingsTest, LongTableNamesTheScreenOnCreationAndSetsItOnStart) {
  hf::Screen::report_display({800, 480, 60}, {});
  start(R"(objects: [{name: Boot, active: false, components: [{type: ResolAND1, enabled: false}]}])");
  obj("Boot").set_active(true);
  EXPECT_EQ(comp<game::ResolAND1>("Boot").rez, "800x480");
  frames(1);
  hf::Screen::Request request;
  EXPECT_FALSE(hf::Screen::take_request(request));  // disabled: never started
  comp<game::ResolAND1>("Boot").set_enabled(true);
  frames(1);
  ASSERT_TRUE(hf::Screen::take_request(request));
  EXPECT_EQ(request.mode, (hf::Resolution{700, 420, 60}));
}

TEST_F(SettingsTest, MiddleTableKeepsTheScreensKeyForDesigners) {
  hf::Screen::report_display({1366, 768, 60}, {});
  start(R"(objects: [{name: Menu, components: [{type: ResolAND}]}])");
  EXPECT_EQ(comp<game::ResolAND>("Menu").rez, "1366x768");
}

}  // namespace
