// The menus without the mouse: the arrow keys and Enter open the options screen from the main
// menu, with the focused item lit, and the gamepad's d-pad and a step a row of the desktop page.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/fps/player_control.h"
#include "engine/gui/ui_label.h"
#include "engine/render/text_mesh.h"
#include "settings/menu_focus.h"
#include "support/harness.h"
#include "world/fade_in_out.h"

namespace {

TEST(MenuFocus, ArrowsAndEnterOpenTheOptionsAndThePadStepsARow) {
  hf::testing::Harness game;
  game.prefs().set_int("NewLeng", 2);
  game.prefs().set_int("LengSett", 1);
  game.start("MainMenu");
  game.run(1);
  auto* focus = game.find("MenuFocus")->get_component<game::MenuFocus>();
  EXPECT_EQ(focus->focused(), nullptr) << "no focus shown before a key moves it";
  game.key_tap("down");
  game.frames(3);
  ASSERT_EQ(focus->focused(), game.find("CAM1/Menu/NewGame/ENG"));
  EXPECT_EQ(game.find("CAM1/Menu/NewGame/ENG")->get_component<hf::TextMesh>()->color, focus->focusColor);
  game.key_tap("down");  // Continue is greyed out before a game was started: passed over
  game.frames(3);
  ASSERT_EQ(focus->focused(), game.find("CAM1/Menu/Options/ENG")) << focus->focused()->path();
  game.key_tap("return");
  game.run(2);
  ASSERT_TRUE(game.find("CAM2/OptionsView")->active_in_hierarchy()) << "the options screen";

  game.find("CAM2/OptionsView/Desktop")->set_active(true);
  game.frames(1);
  game.script("0 pad_button dpdown down\n0.05 pad_button dpdown up\n0.1 pad_button a down\n0.15 pad_button a up");
  game.run(0.3);
  EXPECT_EQ(game.prefs().get_int("OnScreenControls"), 1);
}

// The pause notebook's menu answers the d-pad and a as the keyboard's arrows and Enter: the
// focused entry's shown caption is lit, and pressing it opens its page.
TEST(MenuFocus, TheNotebooksMenuIsDrivenByThePad) {
  game::FadeInOut::alpha = 1;
  hf::testing::Harness game;
  game.prefs().set_int("NewLeng", 2);
  game.prefs().set_int("CON", 1);
  game.start("Level3");
  for (int i = 0; i < 40 * 60 && !hf::player_in_control(); ++i) game.frames(1);
  game.run(0.5);
  game.key_tap("escape");
  game.frames(3);
  ASSERT_TRUE(game.find("Notebook/Panel/Page/Menu")->active_in_hierarchy());
  auto* focus = game.find("Notebook/Panel/Page/Menu")->get_component<game::MenuFocus>();
  for (int i = 0; i < 4; ++i) {  // Resume, Notes, Investigation, Options
    game.script("0 pad_button dpdown down\n0.05 pad_button dpdown up");
    game.run(0.1);
  }
  ASSERT_EQ(focus->focused(), game.find("Notebook/Panel/Page/Menu/Options"));
  EXPECT_EQ(game.find("Notebook/Panel/Page/Menu/Options/Caption/ENG")->get_component<hf::UILabel>()->color,
            focus->focusColor);
  game.script("0 pad_button a down\n0.05 pad_button a up");
  game.run(0.2);
  EXPECT_TRUE(game.find("Notebook/Panel/Page/Options")->active_in_hierarchy());
  EXPECT_FALSE(game.find("Notebook/Panel/Page/Menu")->active_in_hierarchy());
}

}  // namespace
