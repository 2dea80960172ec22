// Skipping a cut-scene cuts nothing: each scene that plays one, run with and without holding
// the skip key through it, goes through the same scenes at the same times and ends with the
// same preferences. Headless frames are already unseen at the fixed frame time, so what a skip
// could change here is only what its keys and its end do.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/fast_forward.h"
#include "engine/fps/player_control.h"
#include "support/harness.h"
#include "world/fade_in_out.h"

namespace {

struct Outcome {
  std::vector<std::pair<double, std::string>> scenes;
  std::string prefs;
  bool fast_forwarded = false;
};

// `scene` played for `seconds`; with `skip`, Space is held from 0.5 s to 2 s.
Outcome play(const std::string& scene, double seconds, bool skip) {
  hf::testing::Harness game;
  game.prefs().set_int("NewLeng", 2);
  game.prefs().set_int("LengSett", 1);
  game.start(scene);
  if (skip) game.script("0.5 key_down space\n2 key_up space");
  Outcome r;
  game.run(1.6);
  r.fast_forwarded = hf::FastForward::active();
  game.run(seconds - 1.6);
  r.scenes = game.scene_log();
  r.prefs = game.prefs().to_json();
  return r;
}

TEST(CutSceneSkip, EverySkippedSceneRunsAsItWouldHave) {
  struct Case {
    const char* scene;
    double seconds;
    bool has_cut_scene_at_start;
  } cases[] = {
      {"Intro", 70, true},  {"Vibor", 75, true},  {"Dead", 20, true},    {"DeadPobeg", 20, true},
      {"END", 60, true},    {"Level2", 30, true}, {"Level5", 30, true},  {"Level7", 30, true},
      {"Level11", 30, true}, {"Level1", 20, false},  // its film comes at the end, not the start
  };
  for (const Case& c : cases) {
    Outcome plain = play(c.scene, c.seconds, false), skipped = play(c.scene, c.seconds, true);
    EXPECT_FALSE(plain.fast_forwarded) << c.scene;
    EXPECT_EQ(skipped.fast_forwarded, c.has_cut_scene_at_start) << c.scene;
    EXPECT_EQ(plain.scenes, skipped.scenes) << c.scene;
    EXPECT_EQ(plain.prefs, skipped.prefs) << c.scene;
    hf::FastForward::stop();
  }
}

// A level's ending played by a returning player who walks out holding `key` once the level's
// opening lets go; with `skip`, Space is held for 1.5 s from the moment the ending takes the
// player's control away. The outcome is taken `seconds` after that moment, and says whether
// the game ran ahead at any frame.
Outcome play_ending(const std::string& level, double opening, const std::string& key, double seconds, bool skip) {
  game::FadeInOut::alpha = 1;
  game::FadeInOut::fadeDir = -1;
  game::FadeInOut::fadeSpeed = 0.3f;
  hf::testing::Harness game;
  game.prefs().set_int("NewLeng", 2);
  game.prefs().set_int("LengSett", 1);
  game.prefs().set_int("CON", 1);
  game.start(level);
  game.run(opening);
  game.script("0 key_down " + key);
  for (int i = 0; i < 30 * 60 && hf::player_in_control(); ++i) game.frames(1);
  Outcome r;
  if (skip) game.script("0 key_down space\n1.5 key_up space");
  for (int frame = 0; frame < int(seconds * 60); ++frame) {
    game.frames(1);
    r.fast_forwarded = r.fast_forwarded || hf::FastForward::active();
  }
  r.scenes = game.scene_log();
  r.prefs = game.prefs().to_json();
  return r;
}

// The endings that play a film or a scare (the others go straight on to their next scene).
TEST(CutSceneSkip, EverySkippedEndingRunsAsItWouldHave) {
  struct Case {
    const char* level;
    double opening;   // seconds before the player may walk
    const char* key;  // "w" to the exit ahead, "d" to the side door
    double seconds;   // from the ending's start to past the scene after it
  } cases[] = {
      {"Level1", 0.5, "w", 30},    // the closing film
      {"Level5", 7.1, "w", 15},    // Ruro's scare
      {"Level8", 0.5, "d", 20},    // giving up, and the bad ending's prologue
      {"Level7", 14.1, "d", 20},   // the car, Ruro, the bad ending's prologue
      {"Level11", 15.6, "w", 70},  // the last film, and END
  };
  for (const Case& c : cases) {
    std::string at = std::string(c.level) + " by " + c.key;
    Outcome plain = play_ending(c.level, c.opening, c.key, c.seconds, false);
    Outcome skipped = play_ending(c.level, c.opening, c.key, c.seconds, true);
    EXPECT_FALSE(plain.fast_forwarded) << at;
    EXPECT_TRUE(skipped.fast_forwarded) << at;
    EXPECT_GE(plain.scenes.size(), 2u) << at << ": the ending led nowhere";
    EXPECT_EQ(plain.scenes, skipped.scenes) << at;
    EXPECT_EQ(plain.prefs, skipped.prefs) << at;
    hf::FastForward::stop();
  }
}

// A skip ends where the scene waits: the player's control back, a choice shown, a new scene.
TEST(CutSceneSkip, ASkipStopsWhereTheSceneWaitsOnThePlayer) {
  hf::testing::Harness game;
  game.prefs().set_int("NewLeng", 2);
  game.start("Vibor");
  game.script("0.2 key_down return\n1.5 key_up return");
  game.run(1.3);
  ASSERT_TRUE(hf::FastForward::active());
  game.run(70);  // five slides, 65 s
  EXPECT_FALSE(hf::FastForward::active()) << "the choice is shown";
  EXPECT_EQ(game.scene(), "Vibor");
  EXPECT_TRUE(game.find("Vibor")->active_in_hierarchy());
}

}  // namespace
