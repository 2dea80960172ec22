// The frozen-player intro.
#include "engine/render/camera.h"
#include "scene_run.h"

namespace {

// Checks an intro that borrows the view: it freezes the player, swaps the player's two cameras for
// its own and gives everything back at 14 seconds. The first frame shows the freeze, the cut
// follows at half a second, and the return is timed from the same start.
class StartCameraIntroTest : public SceneRun {};

TEST_F(StartCameraIntroTest, TheCamerasComeBackAndThePlayerThawsFourteenSecondsIn) {
  start(R"(
objects:
  - name: View
    children:
      - {name: PlayerCamera1, components: [{type: Camera}]}
      - {name: PlayerCamera2, components: [{type: Camera}]}
  - {name: CamIntro, active: false}
  - {name: Max, active: false}
  - {name: Freeze, active: false}
  - {name: Thaw, active: false}
  - {name: Pause}
  - name: Intro
    components:
      - {type: StartCameraIntro, CamIntro: CamIntro, Max: Max, Freez: Freeze, UnFreez: Thaw,
         PlayerCamera1: View/PlayerCamera1, PlayerCamera2: View/PlayerCamera2, Pause: Pause}
)");
  // Held for the whole test, which works because the intro switches the camera components off and
  // on and leaves their objects in place.
  auto& camera1 = *game.find("View/PlayerCamera1")->get_component<hf::Camera>();
  auto& camera2 = *game.find("View/PlayerCamera2")->get_component<hf::Camera>();
  game.frames(1);
  EXPECT_TRUE(active("Freeze"));
  EXPECT_FLOAT_EQ(game::FadeInOut::fadeSpeed, 0.7f);

  auto cut = run_until([&] { return !camera1.enabled(); }, 5);
  ASSERT_TRUE(cut);
  EXPECT_NEAR(*cut, 0.5, 2.5 * frame);
  EXPECT_FALSE(camera2.enabled());
  EXPECT_TRUE(active("View/PlayerCamera1"));  // switched off, not hidden
  EXPECT_TRUE(active("CamIntro"));
  EXPECT_TRUE(active("Max"));
  EXPECT_FALSE(active("Pause"));

  // Waiting for the camera to be on makes sense only after the cut was seen; before it, this would
  // succeed in the first frame.
  auto back = run_until([&] { return camera1.enabled(); }, 20);
  ASSERT_TRUE(back);
  EXPECT_NEAR(*back, 14, 2.5 * frame);
  EXPECT_TRUE(camera2.enabled());
  EXPECT_TRUE(active("Thaw"));
  EXPECT_TRUE(active("Pause"));
  EXPECT_FALSE(active("CamIntro"));
  EXPECT_FALSE(active("Max"));
  EXPECT_EQ(game::FadeInOut::fadeDir, -1);
}

}  // namespace
