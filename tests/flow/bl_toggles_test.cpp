// BL_StopCAM and BL_VisibleBG: clicks that switch an animation and a background off and on.
#include "engine/anim/animation.h"
#include "engine/physics/physics.h"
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

// Hums while enabled, as a looping sound or a sequence in a background would.
struct Hum : hf::Component {
  hf::SequenceHandle loop;
  void on_enable() override { loop = start_sequence(humming()); }
  hf::Sequence humming() {
    for (;;) co_await hf::next_frame();
  }
  bool humming_now() const { return hf::engine().scheduler().is_running(loop); }
};
HF_COMPONENT(Hum, "TestHum")

TEST_F(BLTogglesTest, ClicksHideAndShowTheBackgroundWithEverythingInIt) {
  start(R"(
objects:
  - name: BG
    children:
      - name: Sky
        position: [0, 0, 5]
        components: [{type: BoxCollider, size: [1, 1, 1]}, {type: TestHum}]
        children:
          - {name: Moon, active: false, position: [0, 0, 5], components: [{type: TestHum}]}
  - name: Eye
    components: [{type: BL_VisibleBG, BG: BG}]
)");
  game.frames(1);
  auto sky_blocks = [] { return hf::raycast({0, 0, 0}, {0, 0, 1}, 20).has_value(); };
  Hum& sky = *game.find("BG/Sky")->get_component<Hum>();
  Hum& moon = *game.find("BG/Sky/Moon")->get_component<Hum>();
  ASSERT_TRUE(sky_blocks());
  ASSERT_TRUE(sky.humming_now());
  game.click("Eye");
  game.frames(2);
  EXPECT_FALSE(sky_blocks());      // its collider left the world
  EXPECT_FALSE(sky.humming_now());  // and what ran under it stopped
  game.click("Eye");
  game.frames(2);
  EXPECT_TRUE(sky_blocks());
  EXPECT_TRUE(sky.humming_now());
  EXPECT_TRUE(moon.humming_now());  // shown with all it holds, even what was hidden before
}

}  // namespace
