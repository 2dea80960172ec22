// Loading scenes, level ends and the level-exit to the first loading screen: which scene
// each member loads, when, how dark the screen is by then, and what it removes first.
#include <fmt/format.h>

#include "engine/core/messages.h"

#include "stub_game.h"

using game::FadeInOut;

namespace {

using flow_test::frame;
using flow_test::StubFlowTest;
using flow_test::StubGame;

TEST(Loaders, EachWaitsOneSecondThenLoadsItsLevelInTheBackground) {
  struct Case {
    const char* loader;
    const char* level;
  };
  const Case cases[] = {
      {"Load0", "Level1"}, {"Load1", "Level1"},   {"Load2", "Level2"},   {"Load3", "Level3"},
      {"Load4", "Level4"}, {"Load5", "Level5"},   {"Load6", "Level6"},   {"Load7", "Vibor"},
      {"Load8", "Level7"}, {"Load9", "Level8"},   {"Load10", "Level10"}, {"Load11", "Level11"},
  };
  for (const Case& c : cases) {
    StubGame g;
    g.game.start_text(fmt::format("objects: [{{name: Loader, components: [{{type: {}}}]}}]", c.loader));
    g.game.run(1);
    EXPECT_EQ(g.game.scene(), "test") << c.loader << " left before its second was up";
    ASSERT_TRUE(g.game.run_until_scene(c.level, 0.1)) << c.loader;
    // Started in the first frame; the load is asked for a second later and the level
    // replaces the loading screen at the end of the next frame.
    EXPECT_NEAR(g.last_change(), frame + 1 + frame, 0.25 * frame) << c.loader;
  }
}

TEST_F(StubFlowTest, LoadLevelLiteDarkensOnStartAndLoadsLiteOnlyWhenAsked) {
  game.start_text("objects: [{name: Lite, components: [{type: LoadLevelLite}]}]");
  game.frames(1);
  EXPECT_EQ(FadeInOut::fadeDir, 1);
  EXPECT_FLOAT_EQ(FadeInOut::fadeSpeed, 0.5f);
  game.run(3);
  EXPECT_EQ(game.scene(), "test");
  double asked = game.now();
  hf::send_message(obj("Lite"), "load");
  ASSERT_TRUE(game.run_until_scene("Lite", 1.1));
  EXPECT_NEAR(game.now() - asked, 1 + frame, 0.25 * frame);
}

TEST(LevelEnds, EachDarkensWaitsAndLoadsItsLoadingScene) {
  struct Case {
    const char* member;
    double seconds;  // from waking to the load
    const char* next;
    float darkness;  // at the load, from a clear screen
  };
  const Case cases[] = {
      {"LevelWin", 3, "Load2", 0.3f},     {"LevelWin3", 2, "Load3", 1},
      {"LevelWin3-1", 2, "Load4", 1},     {"LevelWin5-1", 2, "Load6", 0},
      {"LevelWin7", 2, "Load8", 0},       {"LevlWin9", 2, "Load10", 0},
      {"LevelWin10", 2, "Load11", 0},     {"LW2", 3, "Load3", 0.9f},
      {"LW3", 3, "Load4", 1},             {"LW4", 3, "Load5", 1},
      {"LW5", 3, "Load6", 1},             {"LW6", 3, "Load7", 1},
      {"LW4-3Dead", 4, "Load3", 1},       {"NextLevelLoad2", 2, "Load1", 1},
  };
  for (const Case& c : cases) {
    StubGame g;
    g.game.start_text(fmt::format(R"(
objects:
  - {{name: Fade, components: [{{type: FadeInOut}}]}}
  - {{name: Player, tag: Player}}
  - {{name: Hud, tag: Hud}}
  - name: End
    active: false
    components: [{{type: "{}", Player: Player, PlayerHud: Hud}}]
)",
                                  c.member));
    g.game.run(4);  // the level's own fade has cleared
    ASSERT_EQ(FadeInOut::alpha, 0);
    g.obj("End").set_active(true);
    double woke = g.game.now();
    // The level end starts at the next start point, in the next frame.
    ASSERT_TRUE(g.game.run_until_scene(c.next, c.seconds + 0.1)) << c.member;
    EXPECT_NEAR(g.last_change() - woke, frame + c.seconds, 0.25 * frame) << c.member;
    EXPECT_NEAR(FadeInOut::alpha, c.darkness, 0.01) << c.member;
  }
}

// The player and the interface go in the frame of the load, before the level is replaced.
struct ByeWatcher : hf::Component {
  static inline std::vector<std::string> gone;
  void on_destroy() override { gone.push_back(name()); }
};
HF_COMPONENT(ByeWatcher, "LoadersTestByeWatcher")

TEST_F(StubFlowTest, ALevelEndRemovesThePlayerThenTheInterfaceAndNothingEarlier) {
  ByeWatcher::gone.clear();
  game.start_text(R"(
objects:
  - {name: Hud, components: [{type: LoadersTestByeWatcher}]}
  - {name: Player, components: [{type: LoadersTestByeWatcher}]}
  - {name: End, components: [{type: LW4-3Dead, Player: Player, PlayerHud: Hud}]}
)");
  game.run(1);
  EXPECT_EQ(FadeInOut::fadeDir, -1) << "LW4-3Dead waits a second before it darkens";
  game.frames(1);
  EXPECT_EQ(FadeInOut::fadeDir, 1);
  EXPECT_FLOAT_EQ(FadeInOut::fadeSpeed, 0.4f);
  game.run(2.9);
  EXPECT_TRUE(ByeWatcher::gone.empty());
  ASSERT_TRUE(game.run_until_scene("Load3", 0.2));
  ASSERT_GE(ByeWatcher::gone.size(), 2u);
  EXPECT_EQ(ByeWatcher::gone[0], "Player");
  EXPECT_EQ(ByeWatcher::gone[1], "Hud");
}

TEST(ChoiceLoaders, HideTheChoiceInBothLanguagesAndLoadTheirLevel) {
  for (auto [loader, level] : {std::pair{"BejatLoad", "Level7"}, std::pair{"SpastiLoad", "Level8"}}) {
    StubGame g;
    g.game.start_text(fmt::format(R"(
objects:
  - {{name: ViborRU}}
  - {{name: ViborENG}}
  - name: Go
    active: false
    components: [{{type: {}, ViborRU: ViborRU, ViborENG: ViborENG}}]
  - {{name: Option, components: [{{type: SpastiM, Global: Go}}]}}
)",
                                  loader));
    g.game.frames(1);
    g.game.click("Option");
    g.game.frames(1);  // the click wakes Go, whose start runs in the same frame
    ASSERT_TRUE(g.obj("Go").active_self()) << loader;
    double woke = g.game.now();
    EXPECT_FALSE(g.obj("ViborRU").active_self()) << loader;
    EXPECT_FALSE(g.obj("ViborENG").active_self()) << loader;
    ASSERT_TRUE(g.game.run_until_scene(level, 1.2)) << loader;
    EXPECT_NEAR(g.last_change() - woke, 1 + frame, 0.25 * frame) << loader;
  }
}

}  // namespace
