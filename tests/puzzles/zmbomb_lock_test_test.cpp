// The bomb: its countdown, the wires' roles and cuts, and that it ends one way only.
#include "engine/physics/sphere_collider.h"
#include "engine/render/text_mesh.h"
#include "puzzle_run.h"
#include "puzzles/zmbomb_lock_test.h"
#include "puzzles/zmcontainer.h"
#include "puzzles/zmpanel_lock.h"

namespace {

using game::ZmbombLockTest;

// Tenths are cut off, not rounded: 61.25 s is 1 min 1 s and 2 tenths, and 9.99 s stays at 9 s and
// 9 tenths instead of becoming 10 s.
TEST(BombDisplay, ShowsMinutesSecondsAndTenths) {
  EXPECT_EQ(ZmbombLockTest::display(99), "01:39:0");
  EXPECT_EQ(ZmbombLockTest::display(61.25f), "01:01:2");
  EXPECT_EQ(ZmbombLockTest::display(9.99f), "00:09:9");
}

// No element may keep its index. An ordinary random shuffle of five manages that in 44 of 120
// orders, so twenty rounds in a row would expose one.
TEST(BombShuffle, MovesEveryElement) {
  hf::Engine engine;
  for (int round = 0; round < 20; ++round) {
    std::vector<int> v = {0, 1, 2, 3, 4};
    ZmbombLockTest::shuffle(v);
    for (int i = 0; i < 5; ++i) EXPECT_NE(v[i], i);
  }
}

// The bomb behind a container at the player's feet, its success and failure calls counted.
class BombRun : public PuzzleRun {
 protected:
  // The half second lets the player settle in the container's volume; the tap then spawns the
  // bomb. Call this before bomb(), wire() or cut(), which dereference the spawned bomb.
  void start_bomb() {
    start(player("[{tool: \"bomb defusal set\", count: 1}]") +
          container("Box", "lockobj: prefabs/bomb_lock.prefab\n"
                           "        activateFunctions: [{reciever: Won, functionName: Count}]\n"
                           "        failFunctions: [{reciever: Lost, functionName: Count}]") +
          "\n  - {name: Won, components: [{type: CallCounter}]}\n  - {name: Lost, components: [{type: CallCounter}]}\n");
    game.run(0.5);
    tap_centre();
  }
  ZmbombLockTest& bomb() { return *game.engine().find_first<ZmbombLockTest>(); }
  // Finds a wire by its object's name, which carries its role. Null means that no remaining wire
  // has that name, which is how the tests recognise a cut one.
  hf::Transform* wire(const std::string& role) {
    for (auto& w : bomb().wires)
      if (w && w->object().name() == role) return w.get();
    return nullptr;
  }
  // Points at the wire and holds the action button for `hold` seconds.
  void cut(hf::Transform& w, double hold = 1.1) {
    // Aims through the bomb's own camera at the collider's centre, turned from the wire's local
    // space into a world point.
    auto* camera = bomb().cameraObject->object().get_component<hf::Camera>();
    auto* sphere = w.object().get_component<hf::SphereCollider>();
    hf::Vec2 p = screen_of(*camera, w.transform_point(sphere->center()));
    // The pointer arrives 0.05 s before the press. With hold 1.1 the press is at 0.05 s, the
    // release at 1.15 s, and the run ends at 1.2 s.
    game.script(fmt::format("0 pointer_move {0} {1}\n0.05 pointer_down {0} {1}\n{2} pointer_up {0} {1}\n", p.x, p.y,
                            0.05 + hold));
    game.run(0.1 + hold);
  }
  int won() { return comp<CallCounter>("Won").count; }
  int lost() { return comp<CallCounter>("Lost").count; }
};

TEST_F(BombRun, TheCountdownStartsAt0139AndTimerWiresSpeedItUp) {
  start_bomb();
  auto* timer = bomb().timerObject->object().get_component<hf::TextMesh>();
  // The tap's own run has already used about 0.1 s of the 99, so the clock is in 01:38; the tenths
  // are left out of the comparison.
  EXPECT_EQ(timer->text.substr(0, 5), "01:38");
  EXPECT_EQ(bomb().wireColors.size(), 3u);
  ASSERT_NE(wire("timerWire"), nullptr);
  cut(*wire("timerWire"));
  EXPECT_FLOAT_EQ(bomb().timerSpeed, 1.1f);
  EXPECT_FALSE(bomb().success || bomb().failure);
  const float before = bomb().timeLeft;
  game.run(1);
  EXPECT_NEAR(before - bomb().timeLeft, 1.1f, 0.02f);
}

TEST_F(BombRun, CuttingTheWinWireDisarmsIt) {
  start_bomb();
  cut(*wire("winWire"));
  EXPECT_TRUE(bomb().success);
  // The success flag is set by the cut, but the container's calls come only after the ending has
  // played.
  game.run(2.1);
  EXPECT_EQ(won(), 1);
  EXPECT_EQ(lost(), 0);
}

TEST_F(BombRun, CuttingTheFailWireSetsItOff) {
  start_bomb();
  cut(*wire("failWire"));
  EXPECT_TRUE(bomb().failure);
  EXPECT_EQ(bomb().timerObject->object().get_component<hf::TextMesh>()->text, "BYE BYE");
  game.run(1.1);
  EXPECT_EQ(lost(), 1);
  EXPECT_EQ(won(), 0);
}

TEST_F(BombRun, LettingGoBeforeTheTimeLeavesTheWireWhole) {
  start_bomb();
  hf::Transform* fail = wire("failWire");
  cut(*fail, 0.6);
  EXPECT_NE(wire("failWire"), nullptr);
  EXPECT_FALSE(bomb().failure);
}

// The first wire parts about 0.5 s into its hold, and the next press comes some 0.3 s later,
// inside the one-second bite. Holding for 0.4 s must then not be enough, while 0.6 s must be.
TEST_F(BombRun, ASecondCutBegunWhileTheCutterStillMovesTakesTheWholeTime) {
  start_bomb();
  bomb().wireCutTime = 0.5f;  // shorter than the cutter's one-second bite
  cut(*wire("timerWire"), 0.6);
  game.run(0.1);
  hf::Transform* spare = nullptr;
  // A prefix test: it takes names such as "Wire..." and passes over the role names, where the word
  // comes last.
  for (auto& w : bomb().wires)
    if (w && w->object().name().rfind("Wire", 0) == 0) spare = w.get();
  ASSERT_NE(spare, nullptr);
  // Copied because the wire is looked up by name once more after it has been cut.
  const std::string name = spare->object().name();
  cut(*spare, 0.4);
  ASSERT_NE(wire(name), nullptr) << "cut in less than the whole time";
  cut(*spare, 0.6);
  EXPECT_EQ(wire(name), nullptr);
}

// One outcome: whichever comes first, the other does not follow.
TEST_F(BombRun, AWinThenALossEndsWon) {
  // Both sequences start with no frame between them, so the second must already find the outcome
  // taken by the first.
  start_bomb();
  bomb().start_sequence(bomb().Unlock());
  bomb().start_sequence(bomb().Fail());
  EXPECT_FALSE(bomb().failure);
  game.run(2.2);
  EXPECT_EQ(won(), 1);
  EXPECT_EQ(lost(), 0);
}

TEST_F(BombRun, ALossThenAWinEndsLost) {
  start_bomb();
  bomb().start_sequence(bomb().Fail());
  bomb().start_sequence(bomb().Unlock());
  EXPECT_FALSE(bomb().success);
  // Longer than a loss needs, so that a win wrongly let through would have had time to be counted
  // too.
  game.run(2.2);
  EXPECT_EQ(won(), 0);
  EXPECT_EQ(lost(), 1);
}

// Two causes of failure fall together: the clock has 0.01 s left, and the drag orbits the bomb
// with almost no time allowed for going too fast. The failure calls must still run once, not once
// for each cause.
TEST_F(BombRun, TimeRunningOutWhileOrbitingTooFastGoesOffOnce) {
  start_bomb();
  bomb().timeLeft = 0.01f;
  bomb().rotateFailTime = 0.001f;
  game.script("0 pointer_down 640 360 2\n0.02 pointer_move 900 500\n0.2 pointer_up 900 500 2\n");
  game.run(1.5);
  EXPECT_EQ(lost(), 1);
  EXPECT_EQ(won(), 0);
}

}  // namespace
