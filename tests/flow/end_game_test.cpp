// The ending's camera cut.
#include "engine/core/registry.h"
#include "engine/render/camera.h"
#include "scene_run.h"

namespace {

// Triggers the ending's cut by hand and checks the swap at once, then the fade turning back a
// second later.
class EndGameTest : public SceneRun {};

TEST_F(EndGameTest, PicapHandsTheViewToTheEndingCameraBehindASecondOfDark) {
  start(R"(
objects:
  - {name: Freeze}
  - {name: RunButton}
  - {name: Pause}
  - {name: Camera1, components: [{type: Camera}]}
  - {name: Camera2, components: [{type: Camera}]}
  - {name: EndingCamera, active: false}
  - name: Cut
    components:
      - {type: EndGame, Freez: Freeze, Run: RunButton, Pause: Pause, Camera1: Camera1,
         Camera2: Camera2, CameraIntro: EndingCamera}
)");
  game.frames(1);
  // The operation is invoked by name on the last component of Cut, which is the EndGame given in
  // the scene text.
  ASSERT_TRUE(hf::invoke_operation(*game.find("Cut")->components().back(), "Picap", {}));
  for (const char* o : {"Freeze", "RunButton", "Pause"}) EXPECT_FALSE(active(o)) << o;
  EXPECT_FALSE(game.find("Camera1")->get_component<hf::Camera>()->enabled());
  EXPECT_FALSE(game.find("Camera2")->get_component<hf::Camera>()->enabled());
  // The cut disables the Camera component and leaves its object active, so both states are
  // checked.
  EXPECT_TRUE(active("Camera1"));
  EXPECT_TRUE(active("EndingCamera"));
  EXPECT_EQ(game::FadeInOut::fadeDir, +1);
  double cut_at = elapsed();
  auto clearing = run_until([&] { return game::FadeInOut::fadeDir == -1; }, 3);
  ASSERT_TRUE(clearing);
  // run_until returns a time on the same clock as elapsed(), so the moment of the cut is
  // subtracted to get the length of the dark.
  EXPECT_NEAR(*clearing - cut_at, 1, 1.5 * frame);
}

}  // namespace
