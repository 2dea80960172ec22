// Exits to the menu: notes forgotten at once, the player removed (except by ExiteLivel2),
// the menu or its loading scene after the wait.
#include <fmt/format.h>

#include <vector>

#include "engine/core/scene_builder.h"
#include "scene_run.h"

namespace {

// Runs the menu exits through one table-driven test. For each row a scene is built with the exit
// asleep, the exit is woken, and the saved notes, the fade, the wait and the next scene are
// checked against the row. Times are measured from the waking, not from the scene's start. A
// separate test covers the one member that takes no object fields.
struct Case {
  const char* member;
  std::vector<const char*> forgotten;
  double wait;
  const char* next;
  bool removes_player;
};

const Case cases[] = {
    {"ExLevel0", {}, 1.5, "LoadMenu", true},
    {"ExLevel1", {"ZapR1", "ZapR2"}, 3, "MainMenu", true},
    {"ExLevel2", {"ZapR3", "ZapR4"}, 2, "MainMenu", true},
    {"ExLevel3", {}, 2, "MainMenu", true},
    {"ExLevel4", {"ZapR5"}, 2, "MainMenu", true},
    {"ExLevel5", {"ZapR6"}, 2, "MainMenu", true},
    {"ExLevel6", {}, 2, "MainMenu", true},
    {"ExLevel7", {}, 2, "MainMenu", true},
    {"ExLevel8", {}, 2, "MainMenu", true},
    {"ExiteLivel2", {"ZapR3", "ZapR4"}, 2, "MainMenu", false},
};

// Doubled braces are literal braces to fmt. Play and Hud are written only for members that remove
// the player, since ExiteLivel2 has no such fields and naming one is a scene error.
std::string level_with(const Case& c) {
  return fmt::format(R"(
objects:
  - {{name: PlayerRig, children: [{{name: Player, tag: Player}}]}}
  - {{name: Hud, tag: Hud}}
  - name: MenuExit
    active: false
    components: [{{type: {}{}}}]
)", c.member, c.removes_player ? ", Play: PlayerRig, Hud: Hud" : "");
}

class ExLevelTest : public SceneRun {};

TEST_F(ExLevelTest, EachMemberForgetsItsNotesAndLeavesAfterItsWait) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    // All six notes start as found, so a member that forgets too many is caught as well as one
    // that forgets too few.
    for (int n = 1; n <= 6; ++n) game.prefs().set_int(fmt::format("ZapR{}", n), 1);
    game.prefs().set_int("Level", 5);
    start(level_with(c));
    game.frames(1);
    game.find("MenuExit")->set_active(true);
    double leaving_from = elapsed();
    // The references are taken while the objects exist and test false once they are destroyed.
    hf::Ref<hf::GameObject> rig = game.find("PlayerRig");
    hf::Ref<hf::GameObject> hud = game.find("Hud");
    bool player_left = false;
    // Checked just before the unload, because afterwards both objects would be gone with their
    // scene whoever removed them.
    before_unload([&] { player_left = !rig && !hud; });
    game.frames(1);

    for (int n = 1; n <= 6; ++n) {
      std::string note = fmt::format("ZapR{}", n);
      bool cleared = std::find(c.forgotten.begin(), c.forgotten.end(), note) != c.forgotten.end();
      EXPECT_EQ(key(note.c_str()), cleared ? 0 : 1) << note;
    }
    EXPECT_EQ(game::FadeInOut::fadeDir, +1);
    EXPECT_FLOAT_EQ(game::FadeInOut::fadeSpeed, 0.5f);

    // Looking one frame early and three frames late brackets the load; for a wait of 2 the scene
    // must still be "test" a frame before 2 seconds.
    run_to(leaving_from + c.wait - frame);
    EXPECT_EQ(game.scene(), "test");
    run_to(leaving_from + c.wait + 3 * frame);
    ASSERT_TRUE(loaded(c.next));
    EXPECT_NEAR(*loaded(c.next) - leaving_from, c.wait, 2.5 * frame);
    EXPECT_EQ(player_left, c.removes_player);
    EXPECT_EQ(key("Level"), 5);
    // The callback refers to player_left, a local of this pass, so it is dropped before that
    // variable goes out of scope.
    before_unload(nullptr);
  }
}

TEST(ExiteLivel2, HasNoFieldsToGive) {
  std::vector<hf::SceneError> errors;
  hf::build_scene_text("objects: [{name: X, components: [{type: ExiteLivel2, Play: X}]}]", "t", errors);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].message.find("ExiteLivel2 has no field 'Play'"), std::string::npos)
      << errors[0].text();
}

}  // namespace
