// Level 8's ending swap.
#include "engine/core/registry.h"
#include "scene_run.h"

namespace {

// Invokes Picap on the switch and checks that the player and the interface are hidden and the
// ending shown, with no frame run in between.
class ENDLevel8Test : public SceneRun {};

TEST_F(ENDLevel8Test, PicapHidesThePlayerAndShowsTheEnding) {
  start(R"(
objects:
  - {name: PlayerRig}
  - {name: Hud}
  - {name: Ending, active: false}
  - name: Switch
    components: [{type: ENDLevel8, Player: PlayerRig, Hud: Hud, ENDSCENA: Ending}]
)");
  game.frames(1);
  // Shows that the swap waits for Picap and does not happen when the scene starts.
  EXPECT_TRUE(active("PlayerRig"));
  auto* swap = game.find("Switch")->components().back().get();
  ASSERT_TRUE(hf::invoke_operation(*swap, "Picap", {}));
  EXPECT_FALSE(active("PlayerRig"));
  EXPECT_FALSE(active("Hud"));
  EXPECT_TRUE(active("Ending"));
}

}  // namespace
