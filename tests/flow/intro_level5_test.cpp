// The Ruro scare on the road into level 5.
#include "engine/render/camera.h"
#include "scene_run.h"

namespace {

// Plays the scare and checks the swap to the cut camera in the first frame, the darkening due at
// 3.5 seconds and the way on at 4. WayOn is a plain object here, so the test ends with its waking
// and loads no level.
class IntroLevel5Test : public SceneRun {};

TEST_F(IntroLevel5Test, RuroShowsThenTheWayOnWakesFourSecondsLater) {
  start(R"(
objects:
  - {name: Camera1, components: [{type: Camera}]}
  - {name: Camera2, components: [{type: Camera}]}
  - {name: CutCamera, active: false}
  - {name: Ruro, active: false}
  - {name: Freeze, active: false}
  - {name: WayOn, active: false}
  - name: Scare
    components:
      - {type: IntroLevel5, Camera1: Camera1, Camera2: Camera2, CameraON: CutCamera, Ruro: Ruro,
         Friz: Freeze, NextLevel: WayOn}
)");
  game.frames(1);
  EXPECT_TRUE(active("Freeze"));
  EXPECT_TRUE(active("CutCamera"));
  EXPECT_TRUE(active("Ruro"));
  // The player's cameras lose their Camera component's enabled state, whereas CutCamera is
  // activated as an object.
  EXPECT_FALSE(game.find("Camera1")->get_component<hf::Camera>()->enabled());
  EXPECT_FALSE(game.find("Camera2")->get_component<hf::Camera>()->enabled());
  // Two frames past 3.5 is still before 4, so the darkening is seen ahead of the way on, half a
  // second apart.
  run_to(3.5 + 2 * frame);
  EXPECT_EQ(game::FadeInOut::fadeDir, +1);
  auto way_on = run_until([&] { return active("WayOn"); }, 6);
  ASSERT_TRUE(way_on);
  EXPECT_NEAR(*way_on, 4, 2.5 * frame);
}

}  // namespace
