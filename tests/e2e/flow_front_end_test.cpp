// The front end played through the game's own scenes: the first run, Continue for every
// checkpoint, the start-over and quit questions, the options view and the back key, every
// loading screen, the extras and the test room, the headless demo, and what every screen
// shows: buttons pressable all over their letters, texts in the chosen language only.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <sstream>
#include <set>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/gui/ui_rect.h"
#include "engine/physics/box_collider.h"
#include "engine/render/text_mesh.h"
#include "support/harness.h"
#include "world/fade_in_out.h"

namespace {

using Keys = std::map<std::string, int>;
constexpr double frame = 1.0 / 60.0;

// A run of the game from a black screen, as after any scene change.
struct FrontEndGame {
  FrontEndGame() {
    game::FadeInOut::alpha = 1;
    game::FadeInOut::fadeDir = -1;
    game::FadeInOut::fadeSpeed = 0.3f;
  }
  Keys stored_ints() { return nlohmann::json::parse(game.prefs().to_json())["int"].get<Keys>(); }
  bool shown(const std::string& path) {
    hf::GameObject* o = game.find(path);
    return o && o->active_in_hierarchy();
  }
  // The menu of a player who started a game and reached checkpoint `level`, in English.
  void menu_after_checkpoint(int level) {
    game.prefs().set_int("LengSett", 1);
    game.prefs().set_int("NewLeng", 2);
    game.prefs().set_int("CON", 1);
    game.prefs().set_int("Level", level);
    game.start("MainMenu");
    game.run(0.5);
  }
  // When `scene` came, counted from `from`; -1 if it never did.
  double came_after(const std::string& scene, double from) {
    for (auto& [t, name] : game.scene_log())
      if (name == scene && t >= from) return t - from;
    return -1;
  }

  hf::testing::Harness game;
};

class FrontEnd : public ::testing::Test, public FrontEndGame {};

TEST_F(FrontEnd, TheFirstRunChoosesALanguageThenOffersOnlyANewGame) {
  game.start("boot");
  ASSERT_TRUE(game.run_until_scene("Leng", 4.2));
  EXPECT_NEAR(game.now(), 4 + 2 * frame, 0.25 * frame);  // boot starts in the first frame
  game.run(0.5);
  game.click("EnglishName");  // the name under the flag chooses too
  ASSERT_TRUE(game.run_until_scene("MainMenu", 1.5));
  EXPECT_EQ(stored_ints(), (Keys{{"seting", 1}, {"Sen", 0}, {"NewLeng", 2}, {"LengSett", 1}}));
  EXPECT_TRUE(game.prefs().to_json().find("float") == std::string::npos ||
              nlohmann::json::parse(game.prefs().to_json())["float"].empty());
  game.run(0.5);
  EXPECT_TRUE(shown("CAM1/Menu/ContinueOFF/ENG"));
  EXPECT_FALSE(shown("CAM1/Menu/ContinueON"));
  EXPECT_TRUE(shown("CAM1/Menu/NewGame/ENG"));
  EXPECT_FALSE(shown("CAM1/Menu/NewGame/RU"));
  game.click("CAM1/Menu/NewGame/ENG");
  game.frames(1);
  auto* click = game.find("Sounds")->get_component<hf::AudioSource>();
  EXPECT_TRUE(click->is_playing());
  EXPECT_EQ(click->clip.path, "sounds/menu_click_1.wav");
  ASSERT_TRUE(game.run_until_scene("Intro", 1.5));
  EXPECT_EQ(game.scene_names(), (std::vector<std::string>{"boot", "Leng", "MainMenu", "Intro"}));
}

// A double click flashes twice and wakes the new game twice; it still starts once.
TEST_F(FrontEnd, NewGameClickedTwiceQuicklyStartsOneNewGame) {
  game.prefs().set_int("LengSett", 1);
  game.prefs().set_int("NewLeng", 2);
  game.start("MainMenu");
  game.run(0.5);
  double first = game.now();
  game.click("CAM1/Menu/NewGame/ENG");
  game.run(0.1);
  game.click("CAM1/Menu/NewGame/ENG");
  ASSERT_TRUE(game.run_until_scene("Intro", 1.5));
  EXPECT_NEAR(game.now() - first, 0.2 + 1 + 2 * frame, 1.25 * frame);
  game.run(1);
  EXPECT_EQ(game.scene_names(), (std::vector<std::string>{"MainMenu", "Intro"}));
}

TEST_F(FrontEnd, ALaterRunGoesFromTheTitleStraightToTheMenuInTheChosenLanguage) {
  game.prefs().set_int("LengSett", 1);
  game.prefs().set_int("NewLeng", 1);
  game.start("boot");
  ASSERT_TRUE(game.run_until_scene("MainMenu", 4.2));
  game.frames(2);
  EXPECT_TRUE(shown("CAM1/Menu/NewGame/RU"));
  EXPECT_FALSE(shown("CAM1/Menu/NewGame/ENG"));
}

TEST(FrontEndContinue, ResumesAtEveryCheckpoint) {
  const std::pair<int, const char*> cases[] = {
      {0, nullptr},     {1, "Intro"},   {2, "Load2"},   {3, "Load3"},     {4, "Load4"},
      {5, "Load5"},     {6, "Load6"},   {7, "Load8"},   {8, "Load8"},     {9, "Load9"},
      {10, "Load10"},   {11, "Load11"}, {12, "Level11"}, {13, nullptr},
  };
  for (auto [level, resumes] : cases) {
    FrontEndGame run;
    run.menu_after_checkpoint(level);
    EXPECT_TRUE(run.shown("CAM1/Menu/ContinueON/ENG")) << level;
    run.game.click("CAM1/Menu/ContinueON/ENG");
    ASSERT_TRUE(run.game.run_until_scene("Continue", 1.5)) << level;
    double dispatched = run.game.now();
    run.game.run(2.5);
    auto names = run.game.scene_names();
    if (!resumes) {
      EXPECT_EQ(run.game.scene(), "Continue") << "Level " << level << " should stay";
      run.game.key_tap("escape");  // and not for good: the back key leads out
      EXPECT_TRUE(run.game.run_until_scene("MainMenu", 0.1)) << level;
    } else {
      ASSERT_GE(names.size(), 3u) << level;  // MainMenu, Continue, then the resumed scene
      EXPECT_EQ(names[2], resumes) << "Level " << level;
      // Started in the dispatcher's first frame, loaded in the background a second later.
      EXPECT_NEAR(run.came_after(resumes, dispatched), 1 + 2 * frame, 0.25 * frame) << level;
    }
  }
}

TEST_F(FrontEnd, StartingOverAsksFirstAndNoChangesNothing) {
  menu_after_checkpoint(5);
  std::string before = game.prefs().to_json();
  game.click("CAM1/Menu/NewGame/ENG");
  ASSERT_TRUE(game.run_until_scene("ContinueStop", 1.5));
  game.run(0.5);
  game.click("No/ENG");
  ASSERT_TRUE(game.run_until_scene("MainMenu", 1.5));
  EXPECT_EQ(game.prefs().to_json(), before);
  game.run(0.5);
  EXPECT_TRUE(shown("CAM1/Menu/ContinueON/ENG"));
}

TEST_F(FrontEnd, StartingOverAnsweredYesGoesToTheIntro) {
  menu_after_checkpoint(5);
  game.click("CAM1/Menu/NewGame/ENG");
  ASSERT_TRUE(game.run_until_scene("ContinueStop", 1.5));
  game.run(0.5);
  double clicked = game.now();
  game.click("Yes/ENG");
  ASSERT_TRUE(game.run_until_scene("Intro", 1.5));
  EXPECT_NEAR(game.now() - clicked, 1 + frame, 1.25 * frame);
}

TEST_F(FrontEnd, TheBackKeyInTheMenuAsksToQuit) {
  menu_after_checkpoint(3);
  game.key_tap("escape");
  ASSERT_TRUE(game.run_until_scene("ExitA", 0.5));
  game.run(0.5);
  game.click("No/ENG");
  ASSERT_TRUE(game.run_until_scene("LoadMenu", 2.5));
  ASSERT_TRUE(game.run_until_scene("MainMenu", 2.5));
}

TEST_F(FrontEnd, QuitAnsweredYesEndsTheGame) {
  menu_after_checkpoint(3);
  game.click("CAM1/Menu/Quit/ENG");
  ASSERT_TRUE(game.run_until_scene("ExitA", 1));
  game.run(0.5);
  game.click("Yes/ENG");
  game.frames(3);
  EXPECT_TRUE(game.engine().quit_requested());
}

// Options turns to the options view behind the dark; there the back key only turns back,
// and back in the main view it asks to quit again.
TEST_F(FrontEnd, OptionsAndBackTurnBetweenTheTwoViewsOfTheMenu) {
  menu_after_checkpoint(3);
  game.click("CAM1/Menu/Options/ENG");
  game.run(1.1);
  EXPECT_FALSE(shown("CAM1"));
  EXPECT_TRUE(shown("CAM2"));
  game.key_tap("escape");
  game.run(1.1);
  EXPECT_EQ(game.scene(), "MainMenu");
  EXPECT_TRUE(shown("CAM1/Menu/ContinueON/ENG"));
  EXPECT_FALSE(shown("CAM2"));
  game.key_tap("escape");
  EXPECT_TRUE(game.run_until_scene("ExitA", 0.5));
}

TEST_F(FrontEnd, AHeldMenuKeyInASceneWithReturnMenuLoadsTheMenuOnce) {
  game.prefs().set_int("NewLeng", 2);
  game.start("Up");
  game.run(1);
  game.script("0 key_down menu\n0.05 key_up menu");
  game.run(2);
  // The load replaces the scene at the end of the first frame, so the menu comes once; the
  // menu then sees the key still held and its quit button asks to quit.
  EXPECT_EQ(game.scene_names(), (std::vector<std::string>{"Up", "MainMenu", "ExitA"}));
  EXPECT_NEAR(game.scene_log()[1].first, 1 + frame, 0.25 * frame);
}

TEST(FrontEndLoaders, EveryLoadingScreenLeadsToItsLevelASecondLater) {
  const std::pair<const char*, const char*> cases[] = {
      {"Load1", "Level1"}, {"Load2", "Level2"}, {"Load3", "Level3"},   {"Load4", "Level4"},
      {"Load5", "Level5"}, {"Load6", "Level6"}, {"Load7", "Vibor"},    {"Load8", "Level7"},
      {"Load9", "Level8"}, {"Load10", "Level10"}, {"Load11", "Level11"},
  };
  for (auto [loading, level] : cases) {
    hf::testing::Harness game;
    game.prefs().set_int("NewLeng", 1);
    game.start(loading);
    game.frames(1);
    hf::GameObject* story = game.find("Story/RU");
    ASSERT_TRUE(story && story->active_in_hierarchy()) << loading << " shows its story in Russian";
    ASSERT_TRUE(game.run_until_scene(level, 1.2)) << loading;
    EXPECT_NEAR(game.now(), 1 + 2 * frame, 0.25 * frame) << loading;
  }
}

TEST(FrontEndExtras, TheExtrasLeadToTheTestRoomAndItsExitToTheFirstLoadingScreen) {
  hf::testing::Harness game;
  game.prefs().set_int("LengSett", 1);
  game.prefs().set_int("NewLeng", 2);
  game.start("MainMenu");
  game.run(0.5);
  game.click("CAM1/Menu/Extras/ENG");
  ASSERT_TRUE(game.run_until_scene("Lite", 1.5));
  game.run(0.5);
  game.click("TestRoom/ENG");
  ASSERT_TRUE(game.run_until_scene("Level1-Test2", 3.5));
  EXPECT_EQ(game.prefs().get_int("NewLeng"), 1);  // the test room is in Russian
  game.run(0.5);
  game.click("ExitSign/RU");
  ASSERT_TRUE(game.run_until_scene("Load1", 2.5));
  ASSERT_TRUE(game.run_until_scene("Level1", 1.2));
}

// The room stands up to being walked in: the floor holds the player on the way, and walking
// up to the door leaves for the first loading screen.
TEST(FrontEndExtras, WalkingUpToTheTestRoomsDoorLeaves) {
  hf::testing::Harness game;
  game.start("Level1-Test2");
  game.run(0.5);
  hf::Vec3 from = game.find("PlayerRig/Player")->transform().position();
  game.script("0 key_down w");
  game.run(1.5);
  hf::Vec3 on_the_way = game.find("PlayerRig/Player")->transform().position();
  EXPECT_NEAR(on_the_way.y, from.y, 0.05);
  EXPECT_GT(on_the_way.z, from.z + 1);
  ASSERT_TRUE(game.run_until_scene("Load1", 6));
}

// The on-screen pause button, tapped, leaves the test room for the menu by way of its loading
// screen.
TEST(FrontEndExtras, TheTestRoomsPauseButtonLeavesForTheMenu) {
  hf::testing::Harness game;
  game.start("Level1-Test2");
  game.run(0.5);
  hf::Rect r = hf::screen_rect_of(*game.find("PlayerRig/Hud/Pause"));
  float x = r.x + r.width / 2, y = static_cast<float>(game.input().screen_height()) - (r.y + r.height / 2);
  game.script(fmt::format("0 touch_down 5 {} {}\n0.05 touch_up 5", x, y));
  ASSERT_TRUE(game.run_until_scene("LoadMenu", 2.5));
  ASSERT_TRUE(game.run_until_scene("MainMenu", 1.5));
}

// The model viewer stays as long as it is looked at; "Back" leaves for the menu a second later.
TEST(FrontEndExtras, TheExtrasStayUntilBackIsPressedThenReturnToTheMenu) {
  hf::testing::Harness game;
  game.prefs().set_int("LengSett", 1);
  game.prefs().set_int("NewLeng", 2);
  game.start("Lite");
  game.run(20);
  ASSERT_EQ(game.scene(), "Lite");
  hf::Rect r = hf::screen_rect_of(*game.find("ViewerUI/BackButton"));
  float x = r.x + r.width / 2, y = static_cast<float>(game.input().screen_height()) - (r.y + r.height / 2);
  game.script(fmt::format("0 pointer_down {} {}\n0.05 pointer_up {} {}", x, y, x, y));
  double pressed = game.now();
  ASSERT_TRUE(game.run_until_scene("MainMenu", 1.5));
  EXPECT_NEAR(game.now() - pressed, 1.05, 0.1);
}

TEST(FrontEndEnding, TheUpdateNoticeReturnsToTheMenuAfterAWhile) {
  hf::testing::Harness game;
  game.start("Up");
  ASSERT_TRUE(game.run_until_scene("MainMenu", 15.2));
  EXPECT_NEAR(game.now(), 15 + 2 * frame, 0.25 * frame);
}

std::string path_of(const hf::GameObject& o) {
  return o.parent() ? path_of(*o.parent()) + "/" + o.name() : o.name();
}

// The demo offered when there is no display: the first run into a new game.
TEST(FrontEndDemo, TheDemoScriptPlaysFromTheTitleIntoTheFirstLevel) {
  std::ifstream file(std::string(HUSHFALL_CONTENT_DIR) + "/demo.input");
  std::stringstream text;
  text << file.rdbuf();
  ASSERT_FALSE(text.str().empty());
  hf::testing::Harness game;
  game.script(text.str());
  game.start("boot");
  ASSERT_TRUE(game.run_until_scene("Intro", 12));
  // The demo runs for 75 s (scripts/play): long enough to see the first level arrive.
  ASSERT_TRUE(game.run_until_scene("Level1", 75 - game.now()));
  EXPECT_EQ(game.scene_names(), (std::vector<std::string>{"boot", "Leng", "MainMenu", "Intro", "Level1"}));
}

// The texts a scene shows once its start has run, in the language `language`; with `open`,
// after that button (of the English screen) has been pressed and the view has turned.
std::set<std::string> texts_shown(const char* scene, int language, const char* open) {
  hf::testing::Harness game;
  game.prefs().set_int("NewLeng", language);
  game.start(scene);
  game.frames(1);
  if (open) {
    std::string path = open;
    if (language == 1) path.replace(path.size() - 3, 3, "RU");
    game.click(path);
    game.run(1.2);
  }
  std::set<std::string> shown;
  game.engine().scene().for_each_object([&](hf::GameObject& o) {
    if (auto* t = o.get_component<hf::TextMesh>(); t && o.active_in_hierarchy()) shown.insert(t->text);
  });
  return shown;
}

bool has_cyrillic(const std::string& text) {
  return text.find('\xD0') != std::string::npos || text.find('\xD1') != std::string::npos;
}

// Every text of the front end comes in both languages, and the English screens show no
// Russian; only the game's name and the language gate's own prompt and names are shared.
TEST(FrontEndLanguages, EveryScreenSpeaksTheChosenLanguage) {
  const std::set<std::string> shared = {"HUSHFALL", "Выберите язык  ·  Choose your language", "Русский",
                                        "English"};
  const std::pair<const char*, const char*> screens[] = {
      {"boot", nullptr},         {"Leng", nullptr},   {"MainMenu", nullptr}, {"MainMenu", "CAM1/Menu/Options/ENG"},
      {"Continue", nullptr},     {"ContinueStop", nullptr}, {"ExitA", nullptr}, {"LoadMenu", nullptr},
      {"Up", nullptr},           {"Lite", nullptr},   {"Level1-Test2", nullptr}, {"Load1", nullptr},
      {"Load2", nullptr},        {"Load3", nullptr},  {"Load4", nullptr},    {"Load5", nullptr},
      {"Load6", nullptr},        {"Load7", nullptr},  {"Load8", nullptr},    {"Load9", nullptr},
      {"Load10", nullptr},       {"Load11", nullptr},
  };
  for (auto [scene, open] : screens) {
    std::set<std::string> russian = texts_shown(scene, 1, open), english = texts_shown(scene, 2, open);
    EXPECT_FALSE(english.empty()) << scene;
    for (const std::string& t : english) {
      if (shared.count(t)) continue;
      EXPECT_FALSE(russian.count(t)) << scene << ": \"" << t << "\" is shown in both languages";
      EXPECT_FALSE(has_cyrillic(t)) << scene << ": \"" << t << "\" is Russian on the English screen";
    }
    for (const std::string& t : russian) {
      if (shared.count(t)) continue;
      EXPECT_TRUE(has_cyrillic(t)) << scene << ": \"" << t << "\" is not Russian";
    }
  }
}

// A player presses a button anywhere on its letters, so every clickable text carries a box
// that covers all of them, in both languages.
TEST(FrontEndButtons, EveryButtonTextIsCoveredByItsBox) {
  const std::set<std::string> buttons = {"StartGame", "ContinueON", "QiteAplication", "ContinueYes", "ContinueNot",
                                         "ExitGame",  "Options",    "RUSLEN",         "ENGLEN",      "RUSO",
                                         "ENGO",      "Low",        "Medium",         "High",        "Ultra",
                                         "UltraPC",   "OptionButton"};
  for (const char* scene : {"Leng", "MainMenu", "ContinueStop", "ExitA", "Lite", "Level1-Test2"}) {
    hf::testing::Harness game;
    game.start(scene);
    int seen = 0;
    game.engine().scene().for_each_object([&](hf::GameObject& o) {
      bool button = false;
      for (auto& c : o.components()) button |= buttons.count(c->type_name()) > 0;
      if (!button) return;
      ++seen;
      std::string where = std::string(scene) + ": " + path_of(o);
      auto* box = o.get_component<hf::BoxCollider>();
      auto* text = o.get_component<hf::TextMesh>();
      if (!text) {
        EXPECT_TRUE(box) << where << " has no box to press";
        return;
      }
      hf::TextGeometry g = text->geometry();
      std::string span = fmt::format("\"{}\" spans ({:.2f}, {:.2f}) to ({:.2f}, {:.2f})", text->text,
                                     g.min.x, g.min.y, g.max.x, g.max.y);
      if (!box) {
        ADD_FAILURE() << where << " has no box to press; " << span;
        return;
      }
      hf::Vec3 lo = box->center() - box->size() * 0.5f, hi = box->center() + box->size() * 0.5f;
      EXPECT_TRUE(lo.x <= g.min.x && lo.y <= g.min.y && hi.x >= g.max.x && hi.y >= g.max.y)
          << where << "'s box does not cover its text; " << span;
    });
    EXPECT_GT(seen, 0) << scene;
  }
}

}  // namespace
