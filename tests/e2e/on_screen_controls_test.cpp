// The on-screen controls on the desktop: hidden while the player plays with the keyboard and
// the mouse, shown once a finger touches the screen (and working at once), as the option
// says, and never while a cut-scene holds the player.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/fps/first_person_controller.h"
#include "engine/gui/ui_group.h"
#include "engine/gui/ui_raycast.h"
#include "engine/gui/ui_rect.h"
#include "engine/render/camera.h"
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
    return shown("Pause") && shown("CameraButton") && shown("Controls/Joystick") && shown("Controls/Action");
  }
  bool all_hidden() {
    return !shown("Pause") && !shown("CameraButton") && !shown("Controls/Joystick") && !shown("Controls/Action");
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

}  // namespace
