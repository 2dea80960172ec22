// The story's own scenes played through: the opening slide show into the first level, both
// answers of the choice, the graveyard back to the menu, both roads of the escape, and the
// credits on to the promise of more.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "support/harness.h"
#include "world/fade_in_out.h"

namespace {

using Keys = std::map<std::string, int>;
constexpr double frame = 1.0 / 60.0;

class StoryScenes : public ::testing::Test {
 protected:
  StoryScenes() {
    game::FadeInOut::alpha = 1;
    game::FadeInOut::fadeDir = -1;
    game::FadeInOut::fadeSpeed = 0.3f;
  }
  void start(const std::string& scene, int language = 2) {
    game.prefs().set_int("NewLeng", language);
    game.start(scene);
    started = game.now();
  }
  double elapsed() const { return game.now() - started; }
  bool shown(const std::string& path) const {
    hf::GameObject* o = game.find(path);
    return o && o->active_in_hierarchy();
  }
  // Runs frame by frame until `condition` holds; the seconds since the scene started.
  std::optional<double> run_until(const std::function<bool()>& condition, double max_seconds) {
    while (elapsed() < max_seconds) {
      game.frames(1);
      if (condition()) return elapsed();
    }
    return std::nullopt;
  }
  // When `scene` came, counted from the start of the scene under test.
  std::optional<double> came(const std::string& scene) const {
    for (auto& [t, name] : game.scene_log())
      if (name == scene && t > started) return t - started;
    return std::nullopt;
  }
  Keys stored_ints() { return nlohmann::json::parse(game.prefs().to_json())["int"].get<Keys>(); }

  hf::testing::Harness game;
  double started = 0;
};

TEST_F(StoryScenes, TheOpeningStartsANewGameShowsFivePanelsAndLoadsTheFirstLevel) {
  game.prefs().set_int("CON", 1);
  game.prefs().set_int("Level", 6);
  game.prefs().set_int("ZapR3", 1);
  game.prefs().set_int("Camera", 1);
  start("Intro");
  game.frames(1);
  EXPECT_EQ(game.prefs().get_int("Level"), 1);
  EXPECT_EQ(game.prefs().get_int("ZapR3"), 0);
  EXPECT_EQ(game.prefs().get_int("Camera"), 0);
  EXPECT_EQ(game.prefs().get_int("CON"), 1);
  EXPECT_TRUE(shown("Panels/I1/Caption/ENG"));
  EXPECT_FALSE(shown("Panels/I1/Caption/RU"));

  // The panels follow each other: the second from 11 s, the last from 56 s.
  auto second = run_until([&] { return shown("Panels/I2"); }, 20);
  ASSERT_TRUE(second);
  EXPECT_NEAR(*second, 11, 2.5 * frame);
  EXPECT_FALSE(shown("Panels/I1"));
  auto last = run_until([&] { return shown("Panels/I5"); }, 60);
  ASSERT_TRUE(last);
  EXPECT_NEAR(*last, 56, 2.5 * frame);
  EXPECT_FALSE(shown("Panels/I4"));

  auto loader = run_until([&] { return shown("Load"); }, 70);
  ASSERT_TRUE(loader);
  EXPECT_NEAR(*loader, 63, 2.5 * frame);
  EXPECT_FALSE(shown("Panels/I5"));
  ASSERT_TRUE(game.run_until_scene("Level1", 2));
  EXPECT_NEAR(*came("Level1"), 64, 3.5 * frame);
}

// Each answer of the choice, in each language, leads to its own level; the choice scene
// itself records nothing, so quitting there resumes the level before.
TEST(StoryChoice, EachAnswerLeadsToItsLevel) {
  struct Case {
    int language;
    const char* option;
    const char* level;
  };
  const Case cases[] = {
      {2, "Vibor/ViborENG/Run", "Level7"},
      {2, "Vibor/ViborENG/Save", "Level8"},
      {1, "Vibor/ViborRU/Run", "Level7"},
      {1, "Vibor/ViborRU/Save", "Level8"},
  };
  for (const Case& c : cases) {
    hf::testing::Harness game;
    auto shown = [&](const std::string& path) {
      hf::GameObject* o = game.find(path);
      return o && o->active_in_hierarchy();
    };
    game.prefs().set_int("NewLeng", c.language);
    game.prefs().set_int("CON", 1);
    game.prefs().set_int("Level", 6);
    std::string before = game.prefs().to_json();
    game.start("Vibor");
    double started = game.now();
    game.run(69.9);
    EXPECT_FALSE(shown("Vibor")) << c.option << ": the choice came early";
    game.run(0.2);
    ASSERT_TRUE(shown(c.option)) << c.option;
    EXPECT_EQ(game.prefs().to_json(), before) << c.option;
    game.click(c.option);
    game.frames(2);
    EXPECT_FALSE(shown("Vibor/ViborRU")) << c.option;
    EXPECT_FALSE(shown("Vibor/ViborENG")) << c.option;
    double chosen = game.now();
    ASSERT_TRUE(game.run_until_scene(c.level, 2)) << c.option;
    EXPECT_NEAR(game.now() - chosen, 1, 3.5 * frame) << c.option;
    EXPECT_EQ(game.scene_names(), (std::vector<std::string>{"Vibor", c.level})) << c.option;
    EXPECT_GT(game.now() - started, 71) << c.option;
  }
}

TEST_F(StoryScenes, TheGraveyardClosesTheCoffinAndReturnsToTheMenuLeavingTheCheckpoint) {
  game.prefs().set_int("CON", 1);
  game.prefs().set_int("Level", 4);
  Keys before = {{"CON", 1}, {"Level", 4}, {"NewLeng", 2}};
  start("Dead");
  hf::GameObject* lid = game.find("Grave/Coffin/Lid");
  ASSERT_TRUE(lid);
  // How far the lid's board points up: its length runs along its own -z.
  auto lid_up = [&] { return lid->transform().transform_direction({0, 0, -1}).y; };
  game.run(2.9);
  EXPECT_GT(lid_up(), 0.95) << "the coffin stands open";
  game.run(1.2);
  EXPECT_GT(lid_up(), 0.2) << "the lid is still falling";
  EXPECT_LT(lid_up(), 0.95) << "the lid is falling";
  game.run(1);
  EXPECT_NEAR(lid_up(), 0, 0.01) << "the lid has closed";
  EXPECT_FALSE(shown("Camera/Leng"));

  auto words = run_until([&] { return shown("Camera/Leng"); }, 8);
  ASSERT_TRUE(words);
  EXPECT_NEAR(*words, 6.45, 2.5 * frame);
  EXPECT_TRUE(shown("Camera/Leng/ENG"));

  // The slow dark is 60 % through when the menu's load is asked for.
  float last_alpha = 0;
  while (game.scene() == "Dead" && elapsed() < 17) {
    last_alpha = game::FadeInOut::alpha;
    game.frames(1);
  }
  ASSERT_EQ(game.scene(), "MainMenu");
  EXPECT_NEAR(*came("MainMenu"), 15.45, 3.5 * frame);
  EXPECT_NEAR(last_alpha, 0.6, 0.01);
  EXPECT_EQ(stored_ints(), before);
}

// The car at the end of the seventh level and giving up in the eighth both lead to the
// escape's drive, which ends in the menu.
TEST(StoryEscape, BothRoadsEndInTheMenu) {
  const std::pair<const char*, double> roads[] = {{"DeadLevel7Win", 5}, {"TheeEnd", 7}};
  for (auto [component, to_the_car] : roads) {
    hf::testing::Harness game;
    game.prefs().set_int("NewLeng", 2);
    game.start_text(std::string("objects:\n  - name: Way\n    components: [{type: ") + component + "}]\n");
    double started = game.now();
    ASSERT_TRUE(game.run_until_scene("DeadPobeg", to_the_car + 0.5)) << component;
    double drive = game.now();
    EXPECT_NEAR(drive - started, to_the_car, 3.5 * frame) << component;
    ASSERT_TRUE(game.run_until_scene("MainMenu", 53)) << component;
    EXPECT_NEAR(game.now() - drive, 52.25, 3.5 * frame) << component;
  }
}

TEST_F(StoryScenes, TheDriveShowsTheLetterThenTheMonsterAndTheCrackedGlass) {
  start("DeadPobeg");
  game.run(1);
  EXPECT_TRUE(shown("Car/Dash2"));
  auto letter = run_until([&] { return shown("Camera/Letter/ENG"); }, 40);
  ASSERT_TRUE(letter);
  EXPECT_NEAR(*letter, 35, 2.5 * frame);
  auto monster = run_until([&] { return shown("Mon"); }, 52);
  ASSERT_TRUE(monster);
  EXPECT_NEAR(*monster, 49, 2.5 * frame);
  EXPECT_FALSE(shown("Camera/Letter"));
  EXPECT_FALSE(shown("Car/Dash2"));
  EXPECT_FALSE(shown("Steklo"));
  auto glass = run_until([&] { return shown("Steklo"); }, 52);
  ASSERT_TRUE(glass);
  EXPECT_NEAR(*glass, 49.25, 2.5 * frame);
}

TEST_F(StoryScenes, TheCreditsRecordTheFinishedGameAndLeadToTheUpdateThenTheMenu) {
  game.prefs().set_int("CON", 1);
  game.prefs().set_int("Level", 11);
  start("END");
  game.frames(1);
  EXPECT_EQ(game.prefs().get_int("Level"), 12);
  EXPECT_TRUE(shown("Test/Camera1"));
  EXPECT_FALSE(shown("Test/Camera2"));
  auto second = run_until([&] { return shown("Test/Camera2"); }, 10);
  ASSERT_TRUE(second);
  EXPECT_NEAR(*second, 5, 2.5 * frame);
  auto third = run_until([&] { return shown("Test/Camera3"); }, 10);
  ASSERT_TRUE(third);
  EXPECT_NEAR(*third, 8, 2.5 * frame);

  ASSERT_TRUE(game.run_until_scene("Up", 23));
  EXPECT_NEAR(*came("Up"), 22, 3.5 * frame);
  ASSERT_TRUE(game.run_until_scene("MainMenu", 16));
  EXPECT_EQ(game.scene_names(), (std::vector<std::string>{"END", "Up", "MainMenu"}));
  EXPECT_EQ(game.prefs().get_int("Level"), 12);
}

}  // namespace
