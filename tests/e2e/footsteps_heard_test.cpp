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

}  // namespace
