// The death scene: the coffin closes, the text shows, a slow darkening, and the main menu.
#include "engine/anim/animation.h"
#include "engine/core/transform.h"
#include "scene_run.h"

namespace {

// Plays the death scene from this scene text and checks its steps in order: the lid clip at 3
// seconds, the text at 6.45 and the menu at 15.45. Unlike simpler scenes it includes a FadeInOut,
// because the opacity itself is measured.
constexpr const char* grave = R"(
objects:
  - {name: Fade, components: [{type: FadeInOut}]}
  - name: Grob
    components: [{type: Animation, play_automatically: false}]
    children:
      - {name: Lid, rotation: [0, 0, -100]}
  - {name: YouAreDead, active: false}
  - name: Sequence
    components: [{type: Dead, Grob: Grob, Leng: YouAreDead, GrobClose: clips/lid_close.clip}]
)";

class DeadTest : public SceneRun {};

TEST_F(DeadTest, TheCoffinClosesThenTheTextThenTheMenuAfterFifteenAndAHalfSeconds) {
  start(grave);
  auto lid_closing = run_until(
      [&] { return game.find("Grob")->get_component<hf::Animation>()->is_playing("lid_close"); }, 20);
  ASSERT_TRUE(lid_closing);
  EXPECT_NEAR(*lid_closing, 3, 2.5 * frame);

  auto text = run_until([&] { return active("YouAreDead"); }, 20);
  ASSERT_TRUE(text);
  EXPECT_NEAR(*text, 3 + 2 + 1.45, 2.5 * frame);
  // The lid starts turned by -100 degrees, so reaching the identity rotation shows that the clip
  // really moved it before the text came.
  EXPECT_NEAR(hf::angle_between(game.find("Grob/Lid")->transform().local_rotation(), hf::Quat{1, 0, 0, 0}),
              0, 0.01);  // shut

  run_to(15.45 - frame);
  EXPECT_EQ(game.scene(), "test");
  // Six seconds before 15.45 is 9.45, where the darkening begins; 6 x 0.1 = 0.6, so the menu loads
  // before the screen is fully black.
  EXPECT_NEAR(game::FadeInOut::alpha, 0.6f, 0.02f);  // 0.1 a second for six seconds
  run_to(15.45 + 3 * frame);
  ASSERT_TRUE(loaded("MainMenu"));
  EXPECT_NEAR(*loaded("MainMenu"), 15.45, 2.5 * frame);
}

}  // namespace
