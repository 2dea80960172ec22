// Level 7's photos: the pack shows, the camcorder is saved, and level 8's loading scene comes
// while the player is removed.
#include "scene_run.h"

namespace {

class End8Test : public SceneRun {};

TEST_F(End8Test, ThePackShowsTheCamcorderIsSavedAndTheRoadGoesOnToLoad9) {
  start(R"(
objects:
  - {name: PlayerRig, children: [{name: Player, tag: Player}]}
  - {name: Hud, tag: Hud}
  - {name: Pachka, active: false}
  - {name: Save, active: false}
  - name: Photos
    components: [{type: End8, Pachka: Pachka, SaveCamera: Save, Player: PlayerRig, Hud: Hud}]
)");
  game.frames(1);
  EXPECT_TRUE(active("Pachka"));
  EXPECT_FALSE(active("Save"));

  run_to(8 + 2 * frame);
  EXPECT_TRUE(active("Save"));
  EXPECT_EQ(game::FadeInOut::fadeDir, +1);
  EXPECT_FLOAT_EQ(game::FadeInOut::fadeSpeed, 0.3f);
  EXPECT_TRUE(exists("PlayerRig"));

  auto removed = run_until([&] { return !exists("PlayerRig") && !exists("Hud"); }, 11);
  ASSERT_TRUE(removed);
  EXPECT_NEAR(*removed, 10, 2.5 * frame);
  EXPECT_EQ(game.scene(), "test");  // still loading in the background
  game.frames(2);
  ASSERT_TRUE(loaded("Load9"));
  EXPECT_NEAR(*loaded("Load9"), 10, 2.5 * frame);
}

}  // namespace
