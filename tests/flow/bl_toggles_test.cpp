// BL_StopCAM and BL_VisibleBG: clicks that switch an animation and a background off and on.
#include "engine/anim/animation.h"
#include "scene_run.h"

namespace {

class BLTogglesTest : public SceneRun {};

TEST_F(BLTogglesTest, ClicksPauseAndReplayTheCameraAnimation) {
  start(R"(
objects:
  - name: Cam
    components: [{type: Animation, clip: clips/fly_over.clip}]
  - name: StopButton
    components: [{type: BL_StopCAM, camAnim: "Cam#Animation"}]
)");
  game.frames(2);
  auto& anim = *game.find("Cam")->get_component<hf::Animation>();
  ASSERT_TRUE(anim.is_playing());
  game.click("StopButton");
  game.frames(2);
  EXPECT_FALSE(anim.is_playing());
  game.click("StopButton");
  game.frames(2);
  EXPECT_TRUE(anim.is_playing("fly_over"));
  EXPECT_LT(anim.time(), 0.1f);  // its default clip again, from the start
}

TEST_F(BLTogglesTest, ClicksHideAndShowTheBackgroundWithEverythingInIt) {
  start(R"(
objects:
  - name: BG
    children:
      - {name: Sky, children: [{name: Moon, active: false}]}
  - name: Eye
    components: [{type: BL_VisibleBG, BG: BG}]
)");
  game.frames(1);
  game.click("Eye");
  game.frames(2);
  EXPECT_FALSE(game.find("BG")->active_self());
  EXPECT_FALSE(game.find("BG/Sky")->active_self());
  game.click("Eye");
  game.frames(2);
  EXPECT_TRUE(active("BG/Sky/Moon"));  // shown with all it holds
}

}  // namespace
