// The on-screen controls on the desktop: hidden while the player plays with the keyboard and
// the mouse, shown once a finger touches the screen (and working at once), as the option
// says, and never while a cut-scene holds the player.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/fps/first_person_controller.h"
#include "engine/gui/ui_group.h"
#include "engine/gui/ui_label.h"
#include "engine/gui/ui_raycast.h"
#include "engine/gui/ui_rect.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "settings/on_screen_controls.h"
#include "support/harness.h"

namespace {

using game::OnScreenControls;
using game::OnScreenControlsMode;

class OnScreenControlsTest : public ::testing::Test {
 protected:
  hf::testing::Harness game;
  void SetUp() override {
    game.start("Sandbox");
    game.frames(2);
  }
  // Each control's part: the stick, the pause, camera, use and run buttons.
  bool shown(const std::string& control) { return !hf::hidden_by_group(*game.find("PlayerRig/Hud/" + control)); }
  bool all_shown() {
    return shown("Pause") && shown("CameraButton") && shown("Inventory") && shown("HandCameraLocked") &&
           shown("Controls/Joystick") && shown("Controls/Action");
  }
  bool all_hidden() {
    return !shown("Pause") && !shown("CameraButton") && !shown("Inventory") && !shown("HandCameraLocked") &&
           !shown("Controls/Joystick") && !shown("Controls/Action");
  }
  bool on(const std::string& path) {
    hf::GameObject* o = game.find("PlayerRig/" + path);
    return o && o->active_in_hierarchy();
  }
  std::string label(const std::string& path) {
    return game.find("PlayerRig/" + path)->get_component<hf::UILabel>()->text;
  }
  void touch() {
    game.script("0 touch_down 3 900 500\n0.05 touch_up 3");
    game.run(0.1);
  }
  void key() {
    game.key_tap("w");
    game.frames(2);
  }
};

TEST_F(OnScreenControlsTest, HiddenAfterAKeyShownAfterATouchAndAsTheOptionSays) {
  EXPECT_TRUE(all_hidden()) << "a desktop game starts without them";
  touch();
  EXPECT_TRUE(all_shown());
  key();
  EXPECT_TRUE(all_hidden());
  touch();
  game.script("0 pointer_move 300 300\n0.05 pointer_move 320 310");
  game.run(0.1);
  EXPECT_TRUE(all_hidden()) << "the mouse moved";

  OnScreenControls::set_mode(OnScreenControlsMode::always);
  game.frames(1);
  EXPECT_TRUE(all_shown());
  OnScreenControls::set_mode(OnScreenControlsMode::never);
  touch();
  EXPECT_TRUE(all_hidden());
  EXPECT_EQ(game.prefs().get_int("OnScreenControls"), 2);
}

TEST_F(OnScreenControlsTest, AFingerOnAHiddenButtonFindsItShown) {
  hf::Rect r = hf::screen_rect_of(*game.find("PlayerRig/Hud/Pause"));
  float x = r.x + r.width / 2, y = float(game.input().screen_height()) - (r.y + r.height / 2);
  ASSERT_TRUE(all_hidden());
  game.script(fmt::format("0 touch_down 4 {} {}", x, y));
  game.frames(2);
  auto* target = hf::press_target_at({x, r.y + r.height / 2});
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(&target->object(), game.find("PlayerRig/Hud/Pause"));
}

TEST_F(OnScreenControlsTest, HiddenWhileACutSceneHoldsThePlayerAndTheStickLetsGo) {
  OnScreenControls::set_mode(OnScreenControlsMode::always);
  auto* legs = game.find("PlayerRig/Player")->get_component<hf::FirstPersonController>();
  // A finger steering forward on the stick.
  game.script("0 touch_down 1 200 200\n0.05 touch_move 1 200 340");
  game.run(0.2);
  ASSERT_GT(legs->joystick->value().y, 0.5f);
  legs->set_frozen(true);
  game.frames(1);
  EXPECT_TRUE(all_hidden());
  EXPECT_EQ(legs->joystick->value(), hf::Vec2(0, 0));
  legs->set_frozen(false);
  game.frames(1);
  EXPECT_TRUE(all_shown());
  // The player's camera switched off, as an intro does.
  game.find("PlayerRig/View/PlayerCamera1")->get_component<hf::Camera>()->set_enabled(false);
  game.find("PlayerRig/View/PlayerCamera2")->get_component<hf::Camera>()->set_enabled(false);
  game.frames(1);
  EXPECT_TRUE(all_hidden());
}

// On the desktop keys do what the hidden phone buttons do, and their key caps show instead:
// R records, I opens the bag, 1 takes the key in hand from it, C switches the handheld camera.
TEST_F(OnScreenControlsTest, OnTheDesktopKeysPressTheHiddenButtonsAndTheirCapsShow) {
  key();
  ASSERT_TRUE(all_hidden());
  EXPECT_TRUE(on("Hud/KeyHints/Record"));
  EXPECT_EQ(label("Hud/KeyHints/Record"), "R");
  EXPECT_EQ(label("Hud/KeyHints/Bag"), "I");
  EXPECT_FALSE(on("Hud/KeyHints/HandCamera")) << "no handheld camera yet";

  game.key_tap("i");
  game.run(0.6);  // the bag takes half a second to be ready again
  EXPECT_TRUE(on("Hud/InventoryPanel"));
  game.find("PlayerRig/Hud/InventoryPanel/KeyIcon")->set_active(true);  // as a key's pick-up does
  game.frames(2);
  EXPECT_EQ(label("Hud/InventoryPanel/KeyIcon/Key"), "1");
  game.key_tap("1");
  game.frames(2);
  EXPECT_TRUE(on("View/KeyUse"));
  game.key_tap("i");
  game.run(0.6);
  EXPECT_FALSE(on("Hud/InventoryPanel"));

  game.find("PlayerRig/Hud/HandCamera")->set_active(true);  // as the camera's pick-up does
  game.frames(2);
  EXPECT_TRUE(on("Hud/KeyHints/HandCamera"));
  game.key_tap("c");
  game.run(1.6);
  EXPECT_TRUE(on("View/Hands/HandCameraBody"));

  // A held player takes no keys; a finger brings the buttons back and the caps go.
  game.find("PlayerRig/Player")->get_component<hf::FirstPersonController>()->set_frozen(true);
  game.frames(1);
  EXPECT_FALSE(on("Hud/KeyHints/Bag"));
  game.key_tap("i");
  game.run(0.6);
  EXPECT_FALSE(on("Hud/InventoryPanel"));
  game.find("PlayerRig/Player")->get_component<hf::FirstPersonController>()->set_frozen(false);
  touch();
  EXPECT_TRUE(shown("Inventory"));
  EXPECT_FALSE(on("Hud/KeyHints/Bag"));
  EXPECT_FALSE(on("Hud/KeyHints/Record"));
}

}  // namespace

namespace {

// The option on the desktop page of the main menu's options screen, in both languages.
TEST(OnScreenControlsOption, TheOptionsScreensDesktopPageStepsItAndStoresItAtOnce) {
  struct Case {
    int language;
    const char* after_first_press;
  } cases[] = {{2, "On-screen controls: always"}, {1, "Экранные кнопки: всегда"}};
  for (const Case& c : cases) {
    hf::testing::Harness game;
    game.prefs().set_int("NewLeng", c.language);
    game.prefs().set_int("LengSett", 1);
    game.start("MainMenu");
    game.run(0.5);
    game.click(c.language == 2 ? "CAM1/Menu/Options/ENG" : "CAM1/Menu/Options/RU");
    game.run(1.5);
    game.click("CAM2/OptionsView/More");
    game.run(0.3);
    auto page_open = [&] { return game.find("CAM2/OptionsView/Desktop")->active_in_hierarchy(); };
    ASSERT_TRUE(page_open());
    const std::string row = "CAM2/OptionsView/Desktop/OnScreenControls";
    auto text = [&] { return game.find(row)->get_component<hf::TextMesh>()->text; };
    EXPECT_EQ(game.prefs().get_int("OnScreenControls"), 0);
    game.click(row);
    game.run(0.3);
    EXPECT_EQ(text(), c.after_first_press);
    EXPECT_EQ(game.prefs().get_int("OnScreenControls"), 1);
    for (int expected : {2, 0}) {
      game.click(row);
      game.run(0.3);
      EXPECT_EQ(game.prefs().get_int("OnScreenControls"), expected);
    }
    game.click("CAM2/OptionsView/Desktop/Back");
    game.run(0.3);
    EXPECT_FALSE(page_open());
  }
}

// The on-screen buttons' labels come in the stored language.
TEST(OnScreenControlsOption, TheButtonsLabelsAreInTheStoredLanguage) {
  hf::testing::Harness game;
  game.prefs().set_int("NewLeng", 1);
  game.prefs().set_int("OnScreenControls", 1);
  game.start("Sandbox");
  game.frames(2);
  for (const char* control : {"CameraButton", "Controls/Action", "Controls/RUNOFF"}) {
    std::string path = std::string("PlayerRig/Hud/") + control;
    EXPECT_TRUE(game.find(path + "/RU")->active_in_hierarchy()) << control;
    EXPECT_FALSE(game.find(path + "/ENG")->active_in_hierarchy()) << control;
  }
}

}  // namespace
