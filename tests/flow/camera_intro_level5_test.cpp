// Level 5's opening.
#include "scene_run.h"

namespace {

// Plays level 5's opening and checks what is showing at the start, the fade asked for at 6 seconds
// and the swap back to PlayerCamera1 at 7. The scene holds no FadeInOut component, so the test
// reads the requested direction and speed and not the opacity.
class CameraIntroLevel5Test : public SceneRun {};

TEST_F(CameraIntroLevel5Test, TheIntroCameraHandsBackToThePlayerSevenSecondsIn) {
  start(R"(
objects:
  - {name: View, children: [{name: PlayerCamera1}, {name: PlayerCamera2}]}
  - {name: CameraIntro, active: false}
  - {name: Sound, active: false}
  - {name: Target, active: false}
  - {name: Sms, active: false}
  - {name: Ru, active: false}
  - {name: En, active: false}
  - name: Intro
    components:
      - {type: CameraIntroLevel5, PlayerCamera1: View/PlayerCamera1, PlayerCamera2: View/PlayerCamera2,
         CameraIntro: CameraIntro, TargetM2: Target, SaundS: Sound, RUSENGSMS: Sms, RUZ: Ru, ENZ: En}
)");
  game.frames(1);
  EXPECT_TRUE(active("CameraIntro"));
  EXPECT_TRUE(active("Sound"));
  EXPECT_FALSE(active("View/PlayerCamera1"));
  // The two extra frames let the step due at 6 run before the fade is read, still well short of
  // the swap at 7.
  run_to(6 + 2 * frame);
  EXPECT_EQ(game::FadeInOut::fadeDir, -1);
  EXPECT_FLOAT_EQ(game::FadeInOut::fadeSpeed, 0.8f);
  auto back = run_until([&] { return active("View/PlayerCamera1"); }, 10);
  ASSERT_TRUE(back);
  EXPECT_NEAR(*back, 7, 2.5 * frame);
  for (const char* o : {"View/PlayerCamera2", "Target", "Sms", "Ru", "En"}) EXPECT_TRUE(active(o)) << o;
  EXPECT_FALSE(active("CameraIntro"));
}

}  // namespace
