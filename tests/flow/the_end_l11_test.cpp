// The good ending's last moment in level 11.
#include "engine/render/vhs_noise.h"
#include "scene_run.h"

namespace {

// Follows the ending along one clock: the pause object and the sounds change in the first frame,
// the tape noise and a slow fade come at one second, the final scene at six.
class TheEndL11Test : public SceneRun {};

TEST_F(TheEndL11Test, TheSoundsSwapTheTapeNoiseComesAndTheFinalScreenFollows) {
  start(R"(
objects:
  - name: PlayerCamera1
    components: [{type: Camera}, {type: VHSNoise, enabled: false}]
  - {name: Noise, active: false}
  - {name: LevelSound}
  - {name: EndSound, active: false}
  - {name: Pause}
  - name: Ending
    components:
      - {type: TheEndL11, Camera1: PlayerCamera1, SHUM: Noise, GlobalSaund: LevelSound,
         ENDSaund: EndSound, Pause: Pause}
)");
  auto& noise = *game.find("PlayerCamera1")->get_component<hf::VHSNoise>();
  game.frames(1);
  EXPECT_FALSE(active("Pause"));
  EXPECT_FALSE(active("LevelSound"));
  EXPECT_TRUE(active("EndSound"));
  // Shows that the noise is still off, so the wait below times a real change.
  EXPECT_FALSE(noise.enabled());

  auto tape = run_until([&] { return noise.enabled(); }, 3);
  ASSERT_TRUE(tape);
  EXPECT_NEAR(*tape, 1, 2.5 * frame);
  EXPECT_TRUE(active("Noise"));
  EXPECT_EQ(game::FadeInOut::fadeDir, +1);
  EXPECT_FLOAT_EQ(game::FadeInOut::fadeSpeed, 0.1f);

  // Three spare frames let the load finish before the scene log is read.
  run_to(6 + 3 * frame);
  ASSERT_TRUE(loaded("END"));
  EXPECT_NEAR(*loaded("END"), 6, 2.5 * frame);
}

}  // namespace
