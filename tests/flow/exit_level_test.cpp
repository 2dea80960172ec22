// Death exits: notes forgotten at once, the player removed, the death scene after the wait.
#include <fmt/format.h>

#include "scene_run.h"
#include "flow/progress_keys.h"

namespace {

// Runs the death exits through a table of notes to forget, wait and next scene, then covers two
// finer points: the player and the interface go before the old scene is unloaded, and waking the
// exit again does not restart it. The exit sleeps in the scene text and is woken by the test, so
// its wait is measured from that moment.
struct Case {
  const char* member;
  std::vector<const char*> forgotten;
  double wait;
  const char* next;
};

const Case cases[] = {
    {"ExitLevel1", {"ZapR1", "ZapR2"}, 3, "Dead"},   {"ExitLevel2", {"ZapR3", "ZapR4"}, 2, "Dead"},
    {"ExitLevel3", {}, 2, "Dead"},                   {"ExitLevel4", {"ZapR5"}, 2.5, "Dead"},
    {"ExitLevel5", {"ZapR6"}, 2.5, "Dead"},          {"ExitLevel6", {}, 2.5, "Load7"},
    {"ExitLevel7", {}, 2.5, "Dead"},                 {"ExitLevel8", {}, 2.5, "Dead"},
};

// The exit is given nothing: it finds the player and the interface by their tags.
std::string level_with(const char* member) {
  // DeathExit starts inactive so that the test decides when its sequence begins.
  return fmt::format(R"(
objects:
  - name: PlayerRig
    children:
      - {{name: Player, tag: Player}}
  - {{name: Hud, tag: Hud}}
  - name: DeathExit
    active: false
    components: [{{type: {}}}]
)", member);
}

class ExitLevelTest : public SceneRun {};

TEST_F(ExitLevelTest, EachMemberForgetsItsNotesAndLeavesAfterItsWait) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    // Every note starts at 1, so after the exit a 0 must come from the member under test and a 1
    // shows that it left that note alone.
    for (int n = 1; n <= 6; ++n) game.prefs().set_int(fmt::format("ZapR{}", n), 1);
    game.prefs().set_int("Level", 4);
    start(level_with(c.member));
    game.frames(1);
    game.find("DeathExit")->set_active(true);
    // A frame has already run, so the waking time is kept and later taken away from the load time.
    double dying_from = elapsed();
    game.frames(1);

    for (int n = 1; n <= 6; ++n) {
      std::string note = fmt::format("ZapR{}", n);
      bool cleared = std::find(c.forgotten.begin(), c.forgotten.end(), note) != c.forgotten.end();
      EXPECT_EQ(key(note.c_str()), cleared ? 0 : 1) << note;
    }
    EXPECT_EQ(game::FadeInOut::fadeDir, +1);
    EXPECT_FLOAT_EQ(game::FadeInOut::fadeSpeed, 0.5f);

    run_to(dying_from + c.wait - frame);
    EXPECT_EQ(game.scene(), "test");
    // The player is still there a frame before the load: removal belongs to the end of the wait,
    // not to its beginning.
    EXPECT_TRUE(exists("PlayerRig/Player"));
    run_to(dying_from + c.wait + 3 * frame);
    EXPECT_EQ(game.scene(), c.next);
    ASSERT_TRUE(loaded(c.next));
    EXPECT_NEAR(*loaded(c.next) - dying_from, c.wait, 2.5 * frame);
    EXPECT_EQ(key("Level"), 4);  // Continue resumes where the player last got to
  }
}

TEST_F(ExitLevelTest, ThePlayerAndTheInterfaceGoInTheFrameOfTheLoad) {
  start(level_with("ExitLevel3"));
  game.frames(1);
  game.find("DeathExit")->set_active(true);
  hf::Ref<hf::GameObject> player = game.find("PlayerRig/Player");
  hf::Ref<hf::GameObject> hud = game.find("Hud");
  bool removed_before_the_load = false;
  // The look has to come before the unload, since the change of scene would destroy both objects
  // anyway and hide a missing removal.
  before_unload([&] { removed_before_the_load = !player && !hud; });
  ASSERT_TRUE(run_until([&] { return game.scene() == "Dead"; }, 3));
  EXPECT_TRUE(removed_before_the_load);
}

TEST_F(ExitLevelTest, ASecondActivationDoesNotDieTwice) {
  start(level_with("ExitLevel1"));
  game.frames(1);
  game.find("DeathExit")->set_active(true);
  // One second is inside ExitLevel1's wait of 3, so the sequence is cut off before it can load
  // anything.
  game.run(1);
  game.find("DeathExit")->set_active(false);  // ends its sequence with it
  game.find("DeathExit")->set_active(true);
  // Four seconds outlast the full wait of 3, so either a surviving first sequence or a restarted
  // one would have left "test" by now.
  game.run(4);
  EXPECT_EQ(game.scene(), "test");
}

}  // namespace
