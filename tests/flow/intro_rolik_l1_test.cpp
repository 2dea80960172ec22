// Level 1's closing film.
#include "engine/render/camera.h"
#include "scene_run.h"

namespace {

// Follows the closing film from its first darkening to the win: Max at 2 seconds, the witch and
// the ravens at 8, and the won object at 14. All times count from the scene's start.
class IntroRolikL1Test : public SceneRun {};

TEST_F(IntroRolikL1Test, MaxTheWitchAndTheRavensThenTheLevelIsWon) {
  start(R"(
objects:
  - {name: CAM1, components: [{type: Camera}]}
  - {name: CAM2, components: [{type: Camera}]}
  - {name: FilmCamera, active: false}
  - {name: Max, active: false}
  - {name: Witch, active: false}
  - {name: Ravens, active: false}
  - {name: Won, active: false}
  - name: Film
    components:
      - {type: IntroRolikL1, CAM1: CAM1, CAM2: CAM2, CameraAnim: FilmCamera, Max: Max,
         Vedma: Witch, Voroni: Ravens, WinLevel: Won}
)");
  game.frames(1);
  // The darkening comes in the first frame, before the film camera is checked, so the cut at 2
  // seconds follows it.
  EXPECT_EQ(game::FadeInOut::fadeDir, +1);
  auto max = run_until([&] { return active("Max"); }, 5);
  ASSERT_TRUE(max);
  EXPECT_NEAR(*max, 2, 2.5 * frame);
  EXPECT_TRUE(active("FilmCamera"));
  EXPECT_FALSE(game.find("CAM1")->get_component<hf::Camera>()->enabled());
  auto witch = run_until([&] { return active("Witch"); }, 10);
  ASSERT_TRUE(witch);
  // Six seconds after Max; the win comes another six seconds later, at 14.
  EXPECT_NEAR(*witch, 8, 2.5 * frame);
  EXPECT_TRUE(active("Ravens"));
  auto won = run_until([&] { return active("Won"); }, 20);
  ASSERT_TRUE(won);
  EXPECT_NEAR(*won, 14, 2.5 * frame);
}

}  // namespace
