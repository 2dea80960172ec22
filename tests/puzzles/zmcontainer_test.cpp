// The lock container: what a tap does for each state of the container and the player's kit.
#include "engine/audio/audio_source.h"
#include "puzzle_run.h"
#include "puzzles/lock_links.h"
#include "puzzles/zmcontainer.h"

namespace {

struct Case {
  const char* name;
  std::string fields;         // the container's own
  std::string tools;          // the player's kit
  double hold = 0.05;         // how long the tap lasts
  bool player_off = false;    // the player is switched off when the tap comes
  // What follows.
  bool spawned = false;
  bool opened = false;        // the activate calls ran
  bool refused_with_sound = false;
  int tool_index = -1;        // the kit entry handed to the lock, when spawned
};

const Case cases[] = {
    {"unlocked", "locked: false\n        activateFunctions: [{reciever: Box, functionName: AnimateContainer}, {reciever: Count, functionName: Count}]", "[]",
     0.05, false, false, true},
    {"locked_without_template", "locked: true", "[]", 0.05, false, false, false, true},
    {"tool_missing", "lockobj: prefabs/lockpick_lock.prefab", "[{tool: pliers, count: 1}, {tool: lockpicks, count: 0}]", 0.05,
     false, false, false, true},
    {"tool_held_twice", "lockobj: prefabs/lockpick_lock.prefab",
     "[{tool: lockpicks, count: 1}, {tool: pliers, count: 1}, {tool: lockpicks, count: 2}]", 0.05, false, true, false, false, 2},
    {"long_tap", "lockobj: prefabs/lockpick_lock.prefab", "[{tool: lockpicks, count: 1}]", 0.32},  // 0.3 s from press to let-go
    {"inactive_activator", "lockobj: prefabs/lockpick_lock.prefab", "[{tool: lockpicks, count: 1}]", 0.05, true},
};

// The lock a container spawned, if any.
game::LockLinks* spawned_lock(hf::testing::Harness& game) {
  return game.engine().find_first<game::LockLinks>();
}

class ContainerTap : public PuzzleRun, public ::testing::WithParamInterface<Case> {};

TEST_P(ContainerTap, DoesWhatItsStateAndTheKitSay) {
  const Case& c = GetParam();
  start(player(c.tools) + container("Box", c.fields) + "\n  - {name: Count, components: [{type: CallCounter}]}\n");
  game.run(0.5);  // the player stands in the volume
  auto& box = comp<game::Zmcontainer>("Box");
  ASSERT_TRUE(box.activatorDetected);
  if (c.player_off) {
    find("PlayerRig/Player")->set_active(false);
    game.run(0.1);
    box.ManualActivate();  // the volume lost the player; a scene may still call it
  }

  tap(640, 360, c.hold);

  EXPECT_EQ(spawned_lock(game) != nullptr, c.spawned);
  EXPECT_EQ(comp<CallCounter>("Count").count, c.opened ? 1 : 0);
  EXPECT_EQ(comp<hf::AudioSource>("Box").is_playing(), c.refused_with_sound);
  if (c.spawned) {
    auto* lock = spawned_lock(game);
    EXPECT_EQ(lock->requiredToolIndex, c.tool_index);
    EXPECT_EQ(lock->lockParent.get(), &find("Box")->transform());
    EXPECT_EQ(lock->activator.get(), find("PlayerRig/Player"));
    EXPECT_FALSE(player_active());
    EXPECT_FALSE(find("Box")->active_self());
    EXPECT_FALSE(camera_on("PlayerRig/View/PlayerCamera2"));
    EXPECT_FALSE(controls_live());
  } else {
    // Opened, refused or untouched: the player keeps the view and the controls.
    EXPECT_TRUE(camera_on("PlayerRig/View/PlayerCamera2"));
    EXPECT_TRUE(controls_live());
    EXPECT_TRUE(box.activatorDetected || c.opened);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ContainerTap, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PuzzleRun, TheCaptionNamesTheMissingToolAndATemplateGivesItsTool) {
  start(player("[]") + container("Box", "lockobj: prefabs/lockpick_lock.prefab"));
  game.run(0.2);
  auto& box = comp<game::Zmcontainer>("Box");
  EXPECT_EQ(box.requiredTool, "lockpicks");
  EXPECT_FALSE(box.CheckRequiredTool());
}

TEST_F(PuzzleRun, WalkingOutOfTheVolumeStopsTheTaps) {
  start(player("[{tool: lockpicks, count: 1}]") + container("Box", "lockobj: prefabs/lockpick_lock.prefab"));
  game.run(0.3);
  ASSERT_TRUE(comp<game::Zmcontainer>("Box").activatorDetected);
  find("PlayerRig/Player")->transform().set_position({0, 0, -6});
  game.run(0.2);
  EXPECT_FALSE(comp<game::Zmcontainer>("Box").activatorDetected);
  tap_centre();
  EXPECT_EQ(spawned_lock(game), nullptr);
}

}  // namespace
