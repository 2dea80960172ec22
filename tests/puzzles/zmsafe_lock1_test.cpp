// The safe: the dial's readings, the combination turned in alternating directions, the reset
// after turning the wrong way, the finger roles, and the listening volume at the stethoscope.
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "puzzle_run.h"
#include "puzzles/zmsafe_lock1.h"

namespace {

using game::ZmsafeLock1;

TEST(SafeDial, ReadsOneHundredMinusTheNearestStepWithTheTwoEndsApart) {
  struct Row {
    float degrees;
    int reading;
  };
  for (Row r : {Row{0, 100}, Row{1.7f, 100}, Row{1.8f, 100}, Row{1.9f, 99}, Row{180, 50}, Row{358.1f, 1},
                Row{358.2f, 0}, Row{360, 0}})
    EXPECT_EQ(ZmsafeLock1::reading_at(r.degrees), r.reading) << r.degrees;
}

TEST(SafeListening, FullWithinTheRangeFallingToNothingAcrossTheBand) {
  EXPECT_FLOAT_EQ(ZmsafeLock1::listening_volume(0.1f, 0.05f, 0.1f), 1);
  EXPECT_FLOAT_EQ(ZmsafeLock1::listening_volume(0.125f, 0.05f, 0.1f), 0.5f);
  EXPECT_FLOAT_EQ(ZmsafeLock1::listening_volume(0.151f, 0.05f, 0.1f), 0);
  // No inner range: the whole band listens at full volume, nothing beyond it.
  EXPECT_FLOAT_EQ(ZmsafeLock1::listening_volume(0.09f, 0, 0.1f), 1);
  EXPECT_FLOAT_EQ(ZmsafeLock1::listening_volume(0.11f, 0, 0.1f), 0);
  EXPECT_FLOAT_EQ(ZmsafeLock1::listening_volume(0.05f, -1, 1.1f), 1);
}

// The safe from the game's prefab in front of the player's camera, its hotspot where the
// prefab puts it (not at random). The body is switched off, as a container does, so the mouse
// moves the stethoscope and not the view.
class SafeRun : public PuzzleRun {
 protected:
  explicit SafeRun(hf::testing::Harness::Options o = {}) : PuzzleRun(o) {}
  void start_safe(const std::string& fields) {
    start(player() + fmt::format(R"(
  - prefab: prefabs/safe_lock.prefab
    name: Safe
    overrides:
      "#ZmsafeLock1": {{randomHotspot: false, dialSpeed: 100, {}}}
)", fields));
    find("PlayerRig/Player")->set_active(false);
    game.frames(2);
  }
  ZmsafeLock1& safe() { return comp<ZmsafeLock1>("Safe"); }
  // Turns until the safe has found `found` numbers (at most 5 s).
  void turn_until(float horizontal, int found) {
    game.script(fmt::format("0 axis Horizontal {}", horizontal));
    for (int i = 0; i < 300 && safe().sequenceIndex != found; ++i) game.frames(1);
    game.script("0 axis Horizontal 0");
    game.frames(1);
  }
  void turn(float horizontal, double seconds) {
    game.script(fmt::format("0 axis Horizontal {}", horizontal));
    game.run(seconds);
    game.script("0 axis Horizontal 0");
    game.frames(1);
  }
};

TEST_F(SafeRun, EachNumberIsReachedTurningTheOtherWayAndTheLastOneOpensTheSafe) {
  start_safe("sequence: [90, 10]");
  // Left from 0 to 36 degrees (reading 90) wraps round through 324 degrees.
  turn(1, 3.3);
  EXPECT_EQ(safe().sequenceIndex, 1);
  EXPECT_EQ(safe().direction, -1);
  // Right from there to 324 degrees (reading 10).
  turn(-1, 2.95);
  EXPECT_EQ(safe().sequenceIndex, 2);
  EXPECT_EQ(safe().lockState, 2);
  game.run(1.1);
  EXPECT_EQ(find("Safe"), nullptr);  // opened and closed
}

TEST_F(SafeRun, TurningTheWrongWayForSeventyTwoDegreesLosesTheNumbersFound) {
  start_safe("sequence: [90, 10]");
  turn_until(1, 1);
  ASSERT_EQ(safe().sequenceIndex, 1);
  turn(1, 0.68);  // on the wrong way, not yet 72 degrees
  EXPECT_EQ(safe().sequenceIndex, 1);
  turn(1, 0.1);
  EXPECT_EQ(safe().sequenceIndex, 0);
  EXPECT_EQ(safe().direction, 1);
  EXPECT_FLOAT_EQ(safe().dialResetCount, 0);
}

class SlowFrames : public SafeRun {
 protected:
  static hf::testing::Harness::Options slow() {
    hf::testing::Harness::Options o;
    o.frame_time = 0.1;
    return o;
  }
  SlowFrames() : SafeRun(slow()) {}
};

TEST_F(SlowFrames, ANumberSweptOverInOneFrameStillCounts) {
  // Ten degrees a frame from 0 ends at 350, 340, ...: reading 5 (342 degrees) is only passed.
  start_safe("sequence: [5, 50]");
  turn(1, 0.25);
  EXPECT_EQ(safe().sequenceIndex, 1);
}

TEST_F(SafeRun, OneDialFingerTurnsWithTheSwipeTwoFingersTheOtherWay) {
  start_safe("sequence: [50]");
  game.script("0 touch_down 1 100 300\n0.1 touch_move 1 140 300\n0.2 touch_down 2 1100 300\n0.3 touch_move 1 200 300\n0.4 touch_up 1\n0.4 touch_up 2\n");
  game.run(0.15);
  EXPECT_EQ(safe().touchDialIndex, 0);
  EXPECT_GT(safe().dialTarget, 0);
  EXPECT_LT(safe().dialTarget, 10);
  const float after_one = safe().dialTarget;

  game.run(0.2);
  EXPECT_EQ(safe().touchStethoscopeIndex, 1);
  EXPECT_LT(safe().dialTarget, after_one);

  game.run(0.15);
  EXPECT_EQ(safe().touchDialIndex, -1);
  EXPECT_EQ(safe().touchStethoscopeIndex, -1);
}

TEST_F(SafeRun, TheVolumeIsFullAtTheHotspotAndNothingFarFromIt) {
  start_safe("sequence: [50]");
  auto& camera = comp<hf::Camera>("PlayerRig/View/PlayerCamera1");
  auto* face = find("Safe");
  const hf::Vec3 spot = safe().hotspot;
  auto listen_at = [&](float right) {
    // Along the face's own x, then resting still so the stethoscope focuses.
    const hf::Vec2 p = screen_of(camera, spot + face->transform().right() * right);
    game.script(fmt::format("0 pointer_move {} {}", p.x, p.y));
    game.run(2.5);
    const float d = glm::length(find("Safe/Stethoscope")->transform().position() - spot);
    return std::pair{comp<hf::AudioSource>("Safe").volume(), d};
  };
  auto [at_spot, d0] = listen_at(0);
  EXPECT_LE(d0, safe().hotspotRange);
  EXPECT_NEAR(at_spot, 1, 0.01);

  auto [in_band, d1] = listen_at(0.12f);
  ASSERT_GT(d1, safe().hotspotRange);
  ASSERT_LT(d1, safe().hotspotRange + safe().hotspotFalloff);
  EXPECT_NEAR(in_band, ZmsafeLock1::listening_volume(d1, 0.05f, 0.1f) * safe().focus, 0.01);
  EXPECT_GT(in_band, 0.05f);
  EXPECT_LT(in_band, 0.95f);

  auto [far, d2] = listen_at(0.3f);
  EXPECT_GT(d2, safe().hotspotRange + safe().hotspotFalloff);
  EXPECT_EQ(far, 0);
}

}  // namespace
