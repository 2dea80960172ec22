// Level 2's opening.
#include "engine/render/camera.h"
#include "scene_run.h"

namespace {

// Checks that one frame is enough for level 2's opening to take the view from the player: the
// Camera component is disabled, while Pause and Film are switched as whole objects.
class IntroLevel2Test : public SceneRun {};

TEST_F(IntroLevel2Test, ThePlayersCameraAndPauseGiveWayToTheIntro) {
  start(R"(
objects:
  - {name: PlayerCamera1, components: [{type: Camera}]}
  - {name: Pause}
  - {name: Film, active: false}
  - name: Intro
    components: [{type: IntroLevel2, Camera1: PlayerCamera1, Pause: Pause, IntroOBJ: Film}]
)");
  game.frames(1);
  EXPECT_FALSE(game.find("PlayerCamera1")->get_component<hf::Camera>()->enabled());
  EXPECT_FALSE(active("Pause"));
  EXPECT_TRUE(active("Film"));
}

}  // namespace
