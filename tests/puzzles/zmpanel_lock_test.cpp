// The plug panel of the game's prefab, behind a container: its start is crossed, taps solve it
// in four plug-ins, running out of moves fails it, and it ends one way only.
#include "puzzle_run.h"
#include "puzzles/zmpanel_lock.h"
#include "puzzles/zmpanel_wire.h"

namespace {

using game::ZmpanelLock;

class PanelRun : public PuzzleRun {
 protected:
  void start_panel(const std::string& before_start = "") {
    start(player("[{tool: pliers, count: 1}]") +
          container("Box", "lockobj: prefabs/panel_lock.prefab\n"
                           "        activateFunctions: [{reciever: Won, functionName: Count}]\n"
                           "        failFunctions: [{reciever: Lost, functionName: Count}]") +
          "\n  - {name: Won, components: [{type: CallCounter}]}\n  - {name: Lost, components: [{type: CallCounter}]}\n"
          "\n  - {name: Barrier, tag: Suka4}\n" + before_start);
    game.run(0.5);
    tap_centre();
    game.run(0.1);
  }
  ZmpanelLock* panel() { return game.engine().find_first<ZmpanelLock>(); }
  hf::Transform& slot(const std::string& name) { return *panel()->transform().find("Board")->find(name); }
  void tap_slot(const std::string& name) {
    auto* camera = panel()->cameraObject.get();
    hf::Vec2 p = screen_of(*camera, slot(name).position());
    tap(p.x, p.y);
  }
  // Pulls the plug of `from` and plugs it into `to`.
  void move_plug(const std::string& from, const std::string& to) {
    tap_slot(from);
    game.run(0.25);
    tap_slot(to);
    game.run(0.6);
  }
  int crossing() {
    int n = 0;
    for (auto* w : game.engine().find_all<game::ZmpanelWire>()) n += w->isIntersecting;
    return n;
  }
  int won() { return comp<CallCounter>("Won").count; }
  int lost() { return comp<CallCounter>("Lost").count; }
};

TEST_F(PanelRun, StartsWithCrossedWiresAndFourPlugInsSolveIt) {
  start_panel();
  ASSERT_NE(panel(), nullptr);
  EXPECT_GE(crossing(), 2);
  EXPECT_EQ(panel()->movesLeft, 10);
  move_plug("S8", "S6");
  move_plug("S3", "S8");
  move_plug("S1", "S3");
  move_plug("S5", "S1");
  ASSERT_NE(panel(), nullptr);
  EXPECT_TRUE(panel()->success);
  EXPECT_EQ(panel()->movesLeft, 6);
  EXPECT_EQ(crossing(), 0);
  EXPECT_FALSE(active("Barrier"));  // the scene's own barrier goes with the solved panel
  game.run(1.6);
  EXPECT_EQ(panel(), nullptr);
  EXPECT_EQ(won(), 1);
  EXPECT_EQ(lost(), 0);
  EXPECT_TRUE(player_active());
}

TEST_F(PanelRun, SolvedOnItsLastMove) {
  start_panel();
  panel()->movesLeft = 4;
  move_plug("S8", "S6");
  move_plug("S3", "S8");
  move_plug("S1", "S3");
  move_plug("S5", "S1");
  ASSERT_NE(panel(), nullptr);
  EXPECT_TRUE(panel()->success);
  EXPECT_FALSE(panel()->failure);
}

TEST_F(PanelRun, RunningOutOfMovesFailsItAndAPlugInAfterwardsSolvesNothing) {
  start_panel();
  panel()->movesLeft = 3;
  move_plug("S8", "S6");
  move_plug("S3", "S8");
  move_plug("S1", "S3");
  EXPECT_TRUE(panel()->failure);
  // Within the second before it closes the player may still plug: it stays lost.
  tap_slot("S5");
  game.run(0.25);
  tap_slot("S1");
  game.run(0.6);
  EXPECT_EQ(panel(), nullptr);
  EXPECT_EQ(won(), 0);
  EXPECT_EQ(lost(), 1);
  // The box is still locked: another tap brings a fresh panel.
  game.run(0.2);
  tap_centre();
  ASSERT_NE(panel(), nullptr);
  EXPECT_EQ(panel()->movesLeft, 10);
}

TEST_F(PanelRun, NoMovesAtTheStartFailsAtOnce) {
  // The template's moves are changed on the copy before it starts.
  start(player("[{tool: pliers, count: 1}]") +
        container("Box", "lockobj: prefabs/panel_lock.prefab\n"
                         "        failFunctions: [{reciever: Lost, functionName: Count}]") +
        "\n  - {name: Lost, components: [{type: CallCounter}]}\n");
  game.run(0.5);
  game.script("0 pointer_down 640 360\n0.05 pointer_up 640 360\n");
  while (!panel() && game.now() < 2) game.frames(1);
  ASSERT_NE(panel(), nullptr);
  panel()->movesLeft = 0;
  game.frames(1);
  EXPECT_TRUE(panel()->failure);
}

TEST_F(PanelRun, TappingAnOccupiedSocketWithAPlugInHandDoesNothing) {
  start_panel();
  tap_slot("S8");
  game.run(0.25);
  ASSERT_NE(panel()->currentPlug.get(), nullptr);
  tap_slot("S1");
  game.run(0.6);
  EXPECT_EQ(panel()->movesLeft, 10);
  EXPECT_NE(panel()->currentPlug.get(), nullptr);
}

// A wire over two others glows until it has left both.
TEST_F(PanelRun, AWireCrossingTwoOthersGlowsUntilItCrossesNone) {
  start_panel();
  auto* a = slot("S5").find("Plug")->find("Wire")->object().get_component<game::ZmpanelWire>();
  ASSERT_TRUE(a->isIntersecting);  // A crosses B and D
  auto* b = slot("S1").find("Plug")->find("Wire")->object().get_component<game::ZmpanelWire>();
  move_plug("S1", "S6");           // B moves off A's way: A still crosses D
  EXPECT_TRUE(a->isIntersecting);
  move_plug("S3", "S8");           // and D off it too
  EXPECT_FALSE(a->isIntersecting);
  EXPECT_FALSE(b->isIntersecting);
}

}  // namespace
