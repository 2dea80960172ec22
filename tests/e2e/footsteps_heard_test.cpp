// Walking is heard and standing is not, measured in what the sound device plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/harness.h"
#include "support/wave_output.h"

namespace {

const char* const kFloor = R"(
objects:
  - name: Floor
    position: [0, -0.5, 0]
    components: [{type: BoxCollider, size: [60, 1, 60], surface: wood}]
  - prefab: prefabs/player.prefab
    name: PlayerRig
)";

// The player stands for two seconds, then walks for two.
TEST(FootstepsHeard, WalkingIsHeardInTheDevicesOutputAndStandingIsNot) {
  hf::test::WaveOutput device;
  {
    hf::testing::Harness game;
    game.start_text(kFloor);
    game.script("2 key_down w");
    hf::test::play_in_real_time(game, 4, [](double) {});
  }
  double standing = hf::test::loudness(device.wav(), 0.5, 1.9), walking = hf::test::loudness(device.wav(), 2.4, 3.9);
  RecordProperty("standing_rms", std::to_string(standing));
  RecordProperty("walking_rms", std::to_string(walking));
  EXPECT_LT(standing, 0.001) << "standing still";
  EXPECT_GT(walking, 10 * std::max(standing, 0.0005)) << "walking on boards";
}

// A run spends the budget and the body pants for it: after a second and a half's run of a
// four-second budget, standing still (the feet silent), the panting is heard, fading as the
// budget refills at half a second a second. The windows leave room for the frames' own cost,
// which makes game time lag the device's.
TEST(FootstepsHeard, AfterARunThePantingIsHeardWhileStandingStill) {
  std::string scene = std::string(kFloor) + R"(
    overrides:
      "Player#StaminaRun": {RunningTime: 4, RestRate: 0.5}
)";
  hf::test::WaveOutput device;
  {
    hf::testing::Harness game;
    game.start_text(scene);
    game.script("1.5 key_down left shift\n1.5 key_down w\n3 key_up w\n3 key_up left shift");
    hf::test::play_in_real_time(game, 7, [](double) {});
  }
  auto loudness = [&](double from, double to) { return hf::test::loudness(device.wav(), from, to); };
  double rested = loudness(0.5, 1.4), panting = loudness(4, 4.8), later = loudness(6.6, 7);
  RecordProperty("rested_rms", std::to_string(rested));
  RecordProperty("panting_rms", std::to_string(panting));
  RecordProperty("later_rms", std::to_string(later));
  EXPECT_LT(rested, 0.001) << "a full budget breathes silently";
  EXPECT_GT(panting, 10 * std::max(rested, 0.0005)) << "standing after the run";
  EXPECT_LT(later, panting) << "dying away as the budget refills";
}

}  // namespace
