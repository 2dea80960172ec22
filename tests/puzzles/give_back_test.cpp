// However a puzzle ends, the player gets the view and the controls back: the body is on, a
// camera draws, the three controls answer and the container stands again; a success runs the
// container's calls once.
#include <functional>

#include "puzzle_run.h"
#include "puzzles/zmbomb_lock_test.h"
#include "puzzles/zmcontainer.h"
#include "puzzles/zmpanel_lock.h"
#include "puzzles/zmsafe_lock1.h"

namespace {

struct Ending {
  const char* name;
  const char* lockobj;
  const char* tool;
  bool success;
  std::function<void(PuzzleRun&, hf::testing::Harness&)> end;
};

template <class T>
T& spawned(hf::testing::Harness& game) {
  T* t = game.engine().find_first<T>();
  if (!t) throw std::runtime_error("no puzzle spawned");
  return *t;
}

const Ending endings[] = {
    {"safe_abort", "prefabs/safe_lock.prefab", "safecracking tools", false,
     [](PuzzleRun& run, hf::testing::Harness&) { run.tap(90, 720 - 48); }},  // the Abort button
    {"safe_success", "prefabs/safe_lock.prefab", "safecracking tools", true,
     [](PuzzleRun&, hf::testing::Harness& game) {
       spawned<game::ZmsafeLock1>(game).sequence.clear();  // nothing left to find
       game.run(1.3);
     }},
    {"bomb_failure", "prefabs/bomb_lock.prefab", "bomb defusal set", false,
     [](PuzzleRun&, hf::testing::Harness& game) {
       spawned<game::ZmbombLockTest>(game).timeLeft = 0.01f;
       game.run(1.3);
     }},
    {"bomb_success", "prefabs/bomb_lock.prefab", "bomb defusal set", true,
     [](PuzzleRun&, hf::testing::Harness& game) {
       auto& bomb = spawned<game::ZmbombLockTest>(game);
       bomb.start_sequence(bomb.Unlock());
       game.run(2.3);
     }},
    {"panel_failure", "prefabs/panel_lock.prefab", "pliers", false,
     [](PuzzleRun&, hf::testing::Harness& game) {
       auto& panel = spawned<game::ZmpanelLock>(game);
       panel.movesLeft = 0;
       panel.CheckSuccess();
       game.run(1.3);
     }},
};

class GiveBack : public PuzzleRun, public ::testing::WithParamInterface<Ending> {};

TEST_P(GiveBack, ThePlayerHasTheViewAndTheControlsAgain) {
  const Ending& e = GetParam();
  // The success calls count; the failure calls are left empty.
  start(player(fmt::format("[{{tool: \"{}\", count: 1}}]", e.tool)) +
        container("Box", fmt::format("lockobj: {}\n        activateFunctions: [{{reciever: Count, functionName: Count}}]", e.lockobj)) +
        "\n  - {name: Count, components: [{type: CallCounter}]}\n");
  game.run(0.5);
  tap_centre();
  ASSERT_FALSE(player_active());
  ASSERT_FALSE(find("Box")->active_self());

  e.end(*this, game);

  EXPECT_TRUE(player_active());
  EXPECT_TRUE(find("Box")->active_self());
  EXPECT_TRUE(comp<game::Zmcontainer>("Box").enabled());
  EXPECT_TRUE(camera_on("PlayerRig/View/PlayerCamera1"));
  EXPECT_EQ(game.engine().find_first<game::LockLinks>(), nullptr);  // the puzzle is gone
  EXPECT_EQ(comp<CallCounter>("Count").count, e.success ? 1 : 0);
  if (!e.success) {
    // Nothing of the container's calls ran: the puzzle itself gave everything back (the safe
    // and the bomb the container's own camera too; the panel the player's main camera).
    EXPECT_TRUE(controls_live());
    if (std::string(e.name) != "panel_failure") {
      EXPECT_TRUE(camera_on("PlayerRig/View/PlayerCamera2"));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Endings, GiveBack, ::testing::ValuesIn(endings),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
