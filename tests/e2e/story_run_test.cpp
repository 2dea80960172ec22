// The level rooms played through headless: every way out of every level, dying in each, the
// pause menu's way back to the menu, both sides of the choice, and the whole story from a
// fresh store by walking through the exits.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/fps/first_person_controller.h"
#include "engine/fps/player_damage_handler.h"
#include "engine/gui/ui_label.h"
#include "engine/gui/ui_rect.h"
#include "engine/render/text_mesh.h"
#include "monsters/monster_ai.h"
#include "support/harness.h"
#include "world/fade_in_out.h"

namespace {

using Names = std::vector<std::string>;

// How long each level holds the player back with its opening before a walk can start.
double opening_of(const std::string& level) {
  static const std::map<std::string, double> openings = {
      {"Level2", 14.1},   // the intro film lets go at 14 s
      {"Level4", 22.6},   // the camera run hands over at 22.5 s
      {"Level5", 7.1},    // the player's cameras come back, and the player may walk, at 7 s
      {"Level6", 19.1},   // the player is switched on at 19 s
      {"Level7", 14.1},   // the intro lets go at 14 s
      {"Level11", 15.6},  // the clip gives the cameras back at 14.5 s and the player at 15.5 s
  };
  auto it = openings.find(level);
  return it == openings.end() ? 0.5 : it->second;
}

struct Game {
  Game() {
    game::FadeInOut::alpha = 1;
    game::FadeInOut::fadeDir = -1;
    game::FadeInOut::fadeSpeed = 0.3f;
  }
  // A player who chose English at the gate and has started a game.
  void returning_player() {
    game.prefs().set_int("LengSett", 1);
    game.prefs().set_int("NewLeng", 2);
    game.prefs().set_int("CON", 1);
  }
  int level() { return game.prefs().get_int("Level"); }
  bool shown(const std::string& path) {
    hf::GameObject* o = game.find(path);
    return o && o->active_in_hierarchy();
  }
  // Waits out the level's opening, then holds `key` (w walks to the exit ahead, d sidesteps
  // to the side door).
  void walk_after_opening(const std::string& key) {
    game.run(opening_of(game.scene()));
    game.script("0 key_down " + key);
  }
  void let_go(const std::string& key) { game.script("0 key_up " + key); }
  // A press and a let-go of the pointer in the middle of an on-screen widget.
  void press_widget(const std::string& path) {
    hf::GameObject* o = game.find(path);
    ASSERT_TRUE(o && o->active_in_hierarchy()) << path << " is not on screen";
    hf::Rect r = hf::screen_rect_of(*o);
    float x = r.x + r.width / 2, y = static_cast<float>(game.input().screen_height()) - (r.y + r.height / 2);
    game.script(fmt::format("0 pointer_down {} {}\n0.05 pointer_up {} {}", x, y, x, y));
    game.run(0.1);
  }
  // The on-screen controls show for touch alone: a finger taps them.
  void tap_widget(const std::string& path) {
    hf::GameObject* o = game.find(path);
    ASSERT_TRUE(o && o->active_in_hierarchy()) << path << " is not in the scene";
    hf::Rect r = hf::screen_rect_of(*o);
    float x = r.x + r.width / 2, y = static_cast<float>(game.input().screen_height()) - (r.y + r.height / 2);
    game.script(fmt::format("0 touch_down 5 {} {}\n0.05 touch_up 5", x, y));
    game.run(0.1);
  }
  void kill_player() {
    hf::GameObject* body = game.find("PlayerRig/Player");
    ASSERT_TRUE(body && body->active_in_hierarchy()) << "no live player in " << game.scene();
    body->get_component<hf::PlayerDamageHandler>()->take_damage(1000);
  }
  // The scenes loaded since (and including) the one that was current at index `from`.
  Names names_from(size_t from) {
    Names all = game.scene_names();
    return Names(all.begin() + static_cast<long>(std::min(from, all.size())), all.end());
  }
  // A branch of the choice screen, once its slide show has ended.
  void choose(const std::string& option) {
    ASSERT_TRUE(game.run_until_scene("Vibor", 10));
    game.run(71);
    game.click(option);
  }

  hf::testing::Harness game;
};

class Levels : public ::testing::Test, public Game {};

// ---------------------------------------------------------------- ways out of each level

struct Exit {
  const char* level;
  const char* key;     // "w" to the exit ahead, "d" to the side door
  int checkpoint;      // "Level" once the walk has reached the exit
  Names scenes;        // from the level on
  double limit;        // game seconds from the walk to the last scene
};

const Exit exits[] = {
    {"Level1", "w", 0, {"Level1", "Load2", "Level2"}, 22},  // after the closing film
    {"Level2", "w", 2, {"Level2", "Load3", "Level3"}, 10},
    {"Level3", "w", 3, {"Level3", "Load4", "Level4"}, 10},
    {"Level4", "w", 4, {"Level4", "Load5", "Level5"}, 10},
    {"Level5", "w", 5, {"Level5", "Load6", "Level6"}, 10},  // after Ruro's scare
    {"Level6", "w", 6, {"Level6", "Load7", "Vibor"}, 10},
    {"Level6", "d", 6, {"Level6", "Load8", "Level7"}, 10},  // the flight after the bomb
    {"Level7", "w", 8, {"Level7", "Load9", "Level8"}, 17},  // past the shed, then the photos
    {"Level7", "d", 7, {"Level7", "DeadPobeg"}, 13.5},      // the car, after Ruro's 3.5 s
    {"Level8", "w", 9, {"Level8", "Load10", "Level10"}, 10},
    {"Level8", "d", 9, {"Level8", "DeadPobeg"}, 12},        // giving up
    {"Level10", "w", 10, {"Level10", "Load11", "Level11"}, 10},
    {"Level11", "w", 11, {"Level11", "END"}, 12},
};

class LevelExits : public ::testing::TestWithParam<Exit>, public Game {};

TEST_P(LevelExits, WalkingThroughTheDoorLeadsOnAndKeepsTheCheckpoint) {
  const Exit& e = GetParam();
  returning_player();
  game.start(e.level);
  walk_after_opening(e.key);
  // Loading scenes write nothing, so "Level" is the level's own while the next one loads.
  ASSERT_TRUE(game.run_until_scene(e.scenes[1], e.limit)) << "stuck in " << game.scene();
  EXPECT_EQ(level(), e.checkpoint);
  ASSERT_TRUE(game.run_until_scene(e.scenes.back(), 3)) << "stuck in " << game.scene();
  EXPECT_EQ(game.scene_names(), e.scenes);
  if (e.scenes.back() == "DeadPobeg") {
    // The bad ending's prologue ends in the menu, whichever way it was reached.
    ASSERT_TRUE(game.run_until_scene("MainMenu", 53));
    EXPECT_EQ(level(), e.checkpoint);
  }
}

void PrintTo(const Exit& e, std::ostream* os) { *os << e.level << " by " << e.key; }

std::string exit_name(const ::testing::TestParamInfo<Exit>& info) {
  return fmt::format("{}_{}", info.param.level, info.param.key[0] == 'w' ? "Ahead" : "Side");
}

INSTANTIATE_TEST_SUITE_P(EveryDoor, LevelExits, ::testing::ValuesIn(exits), exit_name);

TEST_F(Levels, ReachingTheShedRecordsCheckpointEightBeforeTheLevelEnds) {
  returning_player();
  game.start("Level7");
  game.frames(2);
  EXPECT_EQ(level(), 7);
  walk_after_opening("w");
  game.run(1.5);  // the shed is a little over a metre ahead
  EXPECT_EQ(level(), 8);
  EXPECT_EQ(game.scene(), "Level7");
}

TEST_F(Levels, CheckpointsWrittenDuringTheOpeningsRepeatTheLevelsOwn) {
  // The openings' own writers (the interface in level 4, the first target in level 5, the
  // intro's end in 6 and 7) must not move Continue anywhere else.
  for (auto [scene, value] : std::vector<std::pair<const char*, int>>{
           {"Level4", 4}, {"Level5", 5}, {"Level6", 6}, {"Level7", 7}}) {
    game.prefs().set_int("Level", 0);
    game.start(scene);
    game.frames(2);
    EXPECT_EQ(level(), value) << scene << " as it starts";
    game.prefs().set_int("Level", 0);
    game.run(opening_of(scene) + 6.5);
    EXPECT_EQ(level(), value) << scene << " after its opening";
  }
}

TEST_F(Levels, EveryLevelShowsTheDetailsAndTheSunOfTheStoredPreset) {
  const char* levels[] = {"Level1", "Level2", "Level3", "Level4", "Level5",
                          "Level6", "Level7", "Level8", "Level10", "Level11"};
  struct Preset {
    int seting;
    bool high, ultra, ultra_pc, sun_ultra;
  };
  for (const Preset& p : {Preset{4, false, false, false, false}, Preset{3, true, false, false, false},
                          Preset{1, true, true, false, true}, Preset{5, true, true, true, true}}) {
    for (const char* scene : levels) {
      game.prefs().set_int("seting", p.seting);
      game.start(scene);
      game.frames(1);
      std::string at = fmt::format("{} at preset {}", scene, p.seting);
      EXPECT_EQ(shown("Details/High"), p.high) << at;
      EXPECT_EQ(shown("Details/Ultra"), p.ultra) << at;
      EXPECT_EQ(shown("Details/UltraPC"), p.ultra_pc) << at;
      EXPECT_EQ(shown("SolnceUltra"), p.sun_ultra) << at;
      EXPECT_EQ(shown("SolnceLow"), !p.sun_ultra) << at;
    }
  }
}

TEST_F(Levels, NoOpeningLetsThePlayerWalkOffBeforeItEnds) {
  for (const char* scene : {"Level2", "Level4", "Level5", "Level6", "Level7", "Level11"}) {
    game.start(scene);
    game.script("0 key_down w");
    game.run(opening_of(scene) - 0.3);
    EXPECT_LT(game.find("PlayerRig/Player")->transform().position().z, 0.05f) << scene;
    game.run(1.3);
    EXPECT_GT(game.find("PlayerRig/Player")->transform().position().z, 1.0f) << scene << " after its opening";
    let_go("w");
  }
}

TEST_F(Levels, EveryLevelIsInSightOnceItsOpeningIsOver) {
  // Openings darken between their shots; whatever they leave, the player must not walk on in
  // the dark.
  for (const char* scene : {"Level1", "Level2", "Level3", "Level4", "Level5", "Level6", "Level7",
                            "Level8", "Level10", "Level11"}) {
    game::FadeInOut::alpha = 1;  // as every level is entered from a darkened screen
    game.start(scene);
    game.run(opening_of(scene) + 3.5);
    EXPECT_LT(game::FadeInOut::alpha, 0.05f) << scene;
    EXPECT_TRUE(shown("PlayerRig/Player")) << scene;
  }
}

TEST_F(Levels, EveryLevelSpeaksTheChosenLanguageWithItsMenuOpen) {
  // The pause sign, a blank use prompt, and the record button's mark.
  const std::set<std::string> controls = {"II", "", "REC"};
  auto cyrillic = [](const std::string& t) { return t.find('\xD0') != t.npos || t.find('\xD1') != t.npos; };
  for (const char* scene : {"Level1", "Level2", "Level3", "Level4", "Level5", "Level6", "Level7",
                            "Level8", "Level10", "Level11"}) {
    for (int language : {1, 2}) {
      game.prefs().set_int("NewLeng", language);
      game.start(scene);
      game.run(opening_of(scene));
      game.key_tap("escape");
      game.frames(3);
      std::set<std::string> texts;
      game.engine().scene().for_each_object([&](hf::GameObject& o) {
        if (!o.active_in_hierarchy()) return;
        if (auto* t = o.get_component<hf::TextMesh>()) texts.insert(t->text);
        if (auto* l = o.get_component<hf::UILabel>()) texts.insert(l->text);
      });
      EXPECT_TRUE(texts.count(language == 1 ? "Главное меню" : "Main menu")) << scene;
      for (const std::string& t : texts) {
        if (controls.count(t)) continue;
        EXPECT_EQ(cyrillic(t), language == 1) << scene << ": \"" << t << "\"";
      }
    }
  }
}

// ---------------------------------------------------------------- dying

struct Death {
  const char* level;
  int checkpoint;
  std::vector<int> notes_kept;  // the ZapR keys still 1 afterwards (all six were 1)
  const char* next;             // the scene the death leads to
  const char* wake;             // the volume that wakes the level's monsters
  std::vector<const char*> monsters;
};

const Death deaths[] = {
    {"Level1", 0, {3, 4, 5, 6}, "Dead", "StalkerWake", {"Stalker"}},
    {"Level2", 2, {5, 6}, "Dead", "JanitorWake", {"Janitor"}},  // the checkpoint puts level 1's notes away too
    {"Level3", 3, {3, 4, 5, 6}, "Dead", "OrderlyWake", {"Orderly"}},  // likewise; its death forgets nothing
    {"Level4", 4, {1, 2, 3, 4, 6}, "Dead", "TenantWake", {"Tenant"}},
    {"Level5", 5, {1, 2, 3, 4, 5}, "Dead", "WorkerWake", {"Worker"}},
    // Dying in the library goes on to the choice.
    {"Level6", 6, {1, 2, 3, 4, 5, 6}, "Load7", "StatuesWake", {"AI01", "AI02"}},
    {"Level7", 7, {1, 2, 3, 4, 5, 6}, "Dead", "RuroWake", {"Ruro"}},
    {"Level8", 9, {1, 2, 3, 4, 5, 6}, "Dead", "GhostWake", {"Ghost"}},
    {"Level10", 10, {1, 2, 3, 4, 5, 6}, "Dead", "SubjectWake", {"Subject"}},
    {"Level11", 11, {1, 2, 3, 4, 5, 6}, "Dead", "RuroWake", {"Ruro", "Hound1", "Hound2"}},
};

class LevelDeaths : public ::testing::TestWithParam<Death>, public Game {};

// The player steps into the corner that wakes the level's monster and back to where the level
// began, and stands there: the monster sees the player, comes and strikes until the player dies.
TEST_P(LevelDeaths, TheLevelsMonsterKillsThePlayerAndDeathForgetsTheNotesAndKeepsTheCheckpoint) {
  const Death& d = GetParam();
  returning_player();
  for (int n = 1; n <= 6; ++n) game.prefs().set_int(fmt::format("ZapR{}", n), 1);
  game.start(d.level);
  game.run(opening_of(d.level));
  for (const char* m : d.monsters) EXPECT_FALSE(shown(m)) << m << " is awake before the player comes";
  hf::Vec3 corner = game.find(d.wake)->transform().position();
  game.find("PlayerRig/Player")->transform().set_position({corner.x, 0, corner.z});
  game.run(0.2);
  for (const char* m : d.monsters) EXPECT_TRUE(shown(m)) << m << " did not wake";
  game.find("PlayerRig/Player")->transform().set_position({0, 0, 0.5f});
  auto* health = game.find("PlayerRig/Player")->get_component<hf::PlayerDamageHandler>();
  bool struck = false;
  for (double t = 0; t < 60 && !health->dead(); t += 0.1) {
    game.run(0.1);
    if (getenv("KILL_TRACE")) {
      auto* ai = game.find(d.monsters[0])->get_component<game::AI::MonsterAI>();
      hf::Vec3 m = game.find(d.monsters[0])->transform().position();
      printf("%.1f %s %.2f %.2f hp %.0f\n", game.now(), ai->currentAction.c_str(), m.x, m.z, health->health);
    }
    struck = struck || health->health < 100;
  }
  ASSERT_TRUE(health->dead()) << "the monster never killed the player in " << d.level;
  EXPECT_TRUE(struck);
  game.frames(1);
  EXPECT_TRUE(shown("DeathExit"));
  ASSERT_TRUE(game.run_until_scene(d.next, 3.5)) << "stuck in " << game.scene();
  EXPECT_EQ(game.scene_names(), (Names{d.level, d.next}));
  for (int n = 1; n <= 6; ++n) {
    bool kept = std::find(d.notes_kept.begin(), d.notes_kept.end(), n) != d.notes_kept.end();
    EXPECT_EQ(game.prefs().get_int(fmt::format("ZapR{}", n)), kept ? 1 : 0) << "ZapR" << n;
  }
  EXPECT_EQ(level(), d.checkpoint);
}

std::string death_name(const ::testing::TestParamInfo<Death>& info) { return info.param.level; }

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelDeaths, ::testing::ValuesIn(deaths), death_name);

TEST_F(Levels, AfterTheCoffinClosesContinueResumesAtTheLastCheckpoint) {
  // Level 3's death, and level 7's after the shed, whose checkpoint 8 resumes through Load8.
  struct Case {
    const char* level;
    double walk;
    int checkpoint;
    Names resume;
  };
  for (const Case& c : {Case{"Level3", 0, 3, {"Load3", "Level3"}},
                        Case{"Level7", 1.5, 8, {"Load8", "Level7"}}}) {
    returning_player();
    game.start(c.level);
    if (c.walk > 0) {
      walk_after_opening("w");
      game.run(c.walk);
      let_go("w");
    } else {
      game.run(opening_of(c.level));
    }
    kill_player();
    ASSERT_TRUE(game.run_until_scene("Dead", 3.5));
    double died = game.now();
    ASSERT_TRUE(game.run_until_scene("MainMenu", 17));
    EXPECT_NEAR(game.now() - died, 15.45, 0.1) << "the coffin closes and the menu loads";
    EXPECT_EQ(level(), c.checkpoint);
    game.run(0.5);
    size_t menu = game.scene_names().size() - 1;
    game.click("CAM1/Menu/ContinueON/ENG");
    ASSERT_TRUE(game.run_until_scene(c.level, 5));
    Names expected{"MainMenu", "Continue"};
    expected.insert(expected.end(), c.resume.begin(), c.resume.end());
    EXPECT_EQ(names_from(menu), expected) << c.level;
  }
}

// ---------------------------------------------------------------- the notebook, the pause screen

TEST_F(Levels, TheNotebookHoldsThePlayerAndResumes) {
  returning_player();
  game.start("Level3");
  game.run(0.5);
  game.key_tap("escape");
  game.frames(3);
  ASSERT_TRUE(shown("Notebook/Panel/Page/Menu/MainMenu/Caption/ENG"));
  EXPECT_FALSE(shown("Notebook/Panel/Page/Menu/MainMenu/Caption/RU"));
  auto* legs = game.find("PlayerRig/Player")->get_component<hf::FirstPersonController>();
  EXPECT_TRUE(legs->frozen());
  press_widget("Notebook/Panel/Page/Menu/Resume");
  EXPECT_FALSE(shown("Notebook/Panel"));
  EXPECT_FALSE(legs->frozen());
  // The back key opens and closes it.
  game.key_tap("escape");
  game.frames(3);
  EXPECT_TRUE(shown("Notebook/Panel"));
  EXPECT_TRUE(legs->frozen());
  game.key_tap("escape");
  game.frames(3);
  EXPECT_FALSE(shown("Notebook/Panel"));
  EXPECT_FALSE(legs->frozen());
  // The on-screen pause button opens it too, for a finger.
  tap_widget("PlayerRig/Hud/Pause");
  EXPECT_TRUE(shown("Notebook/Panel"));
}

TEST_F(Levels, TheBackKeyWaitsWhileACutSceneHoldsThePlayer) {
  // Resuming from the menu lets the player go, so the menu must not open mid-scene.
  for (const char* scene : {"Level2", "Level5", "Level7", "Level11"}) {
    game.start(scene);
    game.run(2);
    game.key_tap("escape");
    game.frames(3);
    EXPECT_FALSE(shown("Notebook/Panel")) << scene << " during its opening";
    game.run(opening_of(scene) - 2);
    game.key_tap("escape");
    game.frames(3);
    EXPECT_TRUE(shown("Notebook/Panel")) << scene << " after its opening";
  }
}

TEST_F(Levels, TheNotebookLeavesForTheMenuAndForgetsTheLevelsNotes) {
  struct Case {
    const char* level;
    const char* menu;  // the scene the exit loads
    double wait;
    std::vector<int> forgotten;
  };
  for (const Case& c : {Case{"Level1", "MainMenu", 3, {1, 2}}, Case{"Level4", "MainMenu", 2, {5}},
                        Case{"Level10", "LoadMenu", 1.5, {}}}) {
    returning_player();
    for (int n = 1; n <= 6; ++n) game.prefs().set_int(fmt::format("ZapR{}", n), 1);
    game.start(c.level);
    game.run(opening_of(c.level));
    game.key_tap("escape");
    game.frames(3);
    double asked = game.now() + 0.05;  // the let-go
    press_widget("Notebook/Panel/Page/Menu/MainMenu");
    ASSERT_TRUE(game.run_until_scene(c.menu, c.wait + 0.5)) << c.level;
    EXPECT_NEAR(game.now() - asked, c.wait, 0.1) << c.level;
    for (int n = 1; n <= 6; ++n) {
      bool gone = std::find(c.forgotten.begin(), c.forgotten.end(), n) != c.forgotten.end();
      EXPECT_EQ(game.prefs().get_int(fmt::format("ZapR{}", n)), gone ? 0 : 1) << c.level << " ZapR" << n;
    }
  }
}

// ---------------------------------------------------------------- the choice and the story

TEST_F(Levels, SavingHerAtTheChoiceLeadsFromTheLibraryToTheCellarAndOn) {
  returning_player();
  game.start("Level6");
  walk_after_opening("w");
  choose("Vibor/ViborENG/Save");
  ASSERT_TRUE(game.run_until_scene("Level10", 20)) << "stuck in " << game.scene();
  game.frames(2);
  EXPECT_EQ(game.scene_names(), (Names{"Level6", "Load7", "Vibor", "Level8", "Load10", "Level10"}));
  EXPECT_EQ(level(), 10);
}

TEST(StoryRun, AFreshGameRunsThroughTheWholeStoryByItsExits) {
  auto wall_start = std::chrono::steady_clock::now();
  Game g;
  hf::testing::Harness& game = g.game;
  game.start("boot");
  ASSERT_TRUE(game.run_until_scene("Leng", 5));
  game.run(0.5);
  game.click("English");
  ASSERT_TRUE(game.run_until_scene("MainMenu", 2));
  game.run(0.5);
  game.click("CAM1/Menu/NewGame/ENG");
  ASSERT_TRUE(game.run_until_scene("Intro", 2));
  game.frames(2);
  EXPECT_EQ(g.level(), 1);
  ASSERT_TRUE(game.run_until_scene("Level1", 66));
  // From here the player only ever walks forward; each level holds them through its opening.
  game.script("0 key_down w");

  struct Step {
    const char* scene;
    int checkpoint;  // "Level" once the scene has started
  };
  const Step steps[] = {
      {"Load2", 1},  {"Level2", 2}, {"Load3", 2},   {"Level3", 3}, {"Load4", 3},
      {"Level4", 4}, {"Load5", 4},  {"Level5", 5},  {"Load6", 5},  {"Level6", 6},
      {"Load7", 6},  {"Vibor", 6},  {"Level7", 7},  {"Load9", 8},  {"Level8", 9},
      {"Load10", 9}, {"Level10", 10}, {"Load11", 10}, {"Level11", 11}, {"END", 12},
  };
  for (const Step& step : steps) {
    if (std::string(step.scene) == "Level7") {
      game.run(71);  // the choice screen's slide show
      game.click("Vibor/ViborENG/Run");
    }
    ASSERT_TRUE(game.run_until_scene(step.scene, 40)) << "stuck in " << game.scene();
    game.frames(2);
    EXPECT_EQ(g.level(), step.checkpoint) << "in " << step.scene;
  }
  // The credits, the update notice and back to the menu.
  ASSERT_TRUE(game.run_until_scene("MainMenu", 40)) << "stuck in " << game.scene();
  EXPECT_EQ(game.scene_names(),
            (Names{"boot", "Leng", "MainMenu", "Intro", "Level1", "Load2", "Level2", "Load3",
                   "Level3", "Load4", "Level4", "Load5", "Level5", "Load6", "Level6", "Load7",
                   "Vibor", "Level7", "Load9", "Level8", "Load10", "Level10", "Load11",
                   "Level11", "END", "Up", "MainMenu"}));
  EXPECT_EQ(g.level(), 12);  // a finished game resumes in the last level
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
  std::printf("the whole story: %.1f s of game time in %.2f s of wall time\n", game.now(), wall);
  RecordProperty("story_game_seconds", fmt::format("{:.1f}", game.now()));
  RecordProperty("story_wall_seconds", fmt::format("{:.2f}", wall));
}

}  // namespace
