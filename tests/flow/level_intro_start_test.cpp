// The camera-run opening: two sequences side by side.
#include "engine/anim/animation.h"
#include "scene_run.h"

namespace {

// Drives the level's opening through one run and checks its two timelines together: the camera
// clip with its fades, and the hand-over to the player. Checks follow the clock, since the run
// can't go back: the clip at 4 seconds, a dark flash from 6 to 6.5, the player at 22.5.
class LevelIntroStartTest : public SceneRun {};

TEST_F(LevelIntroStartTest, TheRunStartsAtFourSecondsAndThePlayerArrivesAtTwentyTwoAndAHalf) {
  start(R"(
objects:
  - {name: PlayerRig, active: false}
  - {name: Hud, active: false}
  - {name: FindTheKeys, active: false}
  - {name: HudCamera}
  - {name: Black}
  - name: StartCamera
    components: [{type: Animation, play_automatically: false}]
  - name: Intro
    components:
      - type: LevelIntroStart
        PlayerOBJ: PlayerRig
        PlayerHud: Hud
        StartCamera: StartCamera
        HudCamera: HudCamera
        CAMRUN: clips/fly_over.clip
        BLACK: Black
        Qest1: FindTheKeys
)");
  // The clip isn't set to play by itself, so when it plays, the intro has started it.
  auto& run = *game.find("StartCamera")->get_component<hf::Animation>();
  auto running = run_until([&] { return run.is_playing("fly_over"); }, 10);
  ASSERT_TRUE(running);
  EXPECT_NEAR(*running, 4, 2.5 * frame);
  EXPECT_FALSE(active("Black"));
  EXPECT_EQ(game::FadeInOut::fadeDir, -1);

  run_to(6 + 2 * frame);  // the flash of dark along the way
  EXPECT_EQ(game::FadeInOut::fadeDir, +1);
  run_to(6.5 + 2 * frame);
  EXPECT_EQ(game::FadeInOut::fadeDir, -1);

  // The 30 is seconds from the scene's start, leaving 7.5 to spare.
  auto player = run_until([&] { return active("PlayerRig"); }, 30);
  ASSERT_TRUE(player);
  EXPECT_NEAR(*player, 22.5, 2.5 * frame);
  EXPECT_TRUE(active("Hud"));
  EXPECT_TRUE(active("FindTheKeys"));
  EXPECT_FALSE(active("HudCamera"));
  EXPECT_FALSE(active("StartCamera"));
}

}  // namespace
