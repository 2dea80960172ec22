// Rebinding on the key page: a row takes the next key, a key another action had swaps, the
// bindings act at once and are stored, and a reset puts the defaults back.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/fps/player_control.h"
#include "engine/input/input.h"
#include "engine/render/night_vision.h"
#include "player/cine_camera.h"
#include "engine/render/text_mesh.h"
#include "settings/key_binding_row.h"
#include "support/harness.h"
#include "world/fade_in_out.h"

namespace {

TEST(KeyBinding, ARowTakesTheNextKeyAKeyInUseSwapsAndResetRestores) {
  hf::testing::Harness game;
  game.prefs().set_int("NewLeng", 2);
  game.start("MainMenu");
  game.find("CAM2")->set_active(true);
  game.find("CAM2/OptionsView/Desktop")->set_active(true);
  game.find("CAM2/OptionsView/Desktop/Keys")->set_active(true);
  game.frames(1);
  const std::string page = "CAM2/OptionsView/Desktop/Keys/";
  auto rebind = [&](const std::string& row, const std::string& key) {
    game.click(page + row);
    game.frames(3);
    game.key_tap(key);
    game.frames(3);
  };
  rebind("Use", "f");
  EXPECT_EQ(game.prefs().get_int("KeyUse"), 'f');
  EXPECT_EQ(game.input().bound_key("Use"), 'f');
  EXPECT_EQ(game.find(page + "Use")->get_component<hf::TextMesh>()->text, "Use: F");
  rebind("Jump", "f");  // the use key's: they swap
  EXPECT_EQ(game.prefs().get_int("KeyJump"), 'f');
  EXPECT_EQ(game.prefs().get_int("KeyUse"), hf::key_space);
  EXPECT_EQ(game.input().bound_key("Use"), hf::key_space);
  game.click(page + "Reset");
  game.frames(2);
  EXPECT_FALSE(game.prefs().has_key("KeyJump"));
  EXPECT_EQ(game.input().bound_key("Jump"), hf::key_space);
  EXPECT_EQ(game.input().bound_key("Use"), 'e');
}

// Stored bindings are what a new run plays with: the level's walk and jump follow them.
TEST(KeyBinding, StoredBindingsDriveTheNextRun) {
  hf::testing::Harness game;
  game.prefs().set_int("KeyForward", 'i');
  game.prefs().set_int("KeyJump", 'j');
  game.start("Sandbox");
  game.frames(2);
  hf::Vec3 from = game.find("PlayerRig/Player")->transform().position();
  game.script("0 key_down i\n1 key_up i");
  game.run(1.2);
  EXPECT_GT(glm::distance(game.find("PlayerRig/Player")->transform().position(), from), 1.5f);
  EXPECT_EQ(game.input().bound_key("Jump"), 'j');
  EXPECT_EQ(game.input().bound_key("Back"), 's');
}

// The notebook (the pause screen), the camcorder's recording and the handheld camera answer
// their keys in a level, rebound ones included, and the keys they gave up no longer act; the
// gamepad's trigger and back button reach them too.
TEST(KeyBinding, TheNotebookAndCameraKeysActInALevelByTheirBindingsAndThePad) {
  game::FadeInOut::alpha = 1;
  hf::testing::Harness game;
  game.prefs().set_int("NewLeng", 2);
  game.prefs().set_int("CON", 1);
  game.prefs().set_int("Camera", 1);  // the handheld camera came along
  game.prefs().set_int("BatteryCount", 1);
  game.prefs().set_float("BatteryCharge", 200);
  game.prefs().set_int("KeyNotebook", 'n');
  game.prefs().set_int("KeyCamera", 'k');
  game.start("Level4");
  game.run(22.6);  // the camera run hands the player over
  ASSERT_TRUE(hf::player_in_control());
  auto shown = [&](const std::string& path) { return game.find(path)->active_in_hierarchy(); };

  game.key_tap("tab");
  game.frames(3);
  EXPECT_FALSE(shown("Notebook/Panel")) << "tab was given up for n";
  game.key_tap("n");
  game.frames(3);
  EXPECT_TRUE(shown("Notebook/Panel"));
  game.key_tap("n");
  game.frames(3);
  EXPECT_FALSE(shown("Notebook/Panel"));
  game.run(0.5);

  game.key_tap("c");
  game.run(1.6);
  EXPECT_FALSE(shown("PlayerRig/View/Hands/HandCameraBody"));
  game.key_tap("k");
  game.run(1.6);
  EXPECT_TRUE(shown("PlayerRig/View/Hands/HandCameraBody"));
  game.key_tap("k");
  game.run(1.6);
  EXPECT_FALSE(shown("PlayerRig/View/Hands/HandCameraBody"));

  game::CineCamera* camcorder = game::CineCamera::Instance();
  ASSERT_TRUE(camcorder);
  game.key_tap("r");  // the default record key
  game.run(2.5);
  EXPECT_TRUE(camcorder->recording());
  game.key_tap("r");
  game.run(0.5);
  EXPECT_FALSE(camcorder->recording());

  // The gamepad's right trigger records, its back button opens the notebook.
  game.script("0 pad_axis righttrigger 1\n0.3 pad_axis righttrigger 0");
  game.run(2.5);
  EXPECT_TRUE(camcorder->recording());
  game.script("0 pad_button back down\n0.05 pad_button back up");
  game.run(0.2);
  EXPECT_TRUE(shown("Notebook/Panel"));
}

}  // namespace
