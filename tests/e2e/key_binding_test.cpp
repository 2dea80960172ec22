// Rebinding on the key page: a row takes the next key, a key another action had swaps, the
// bindings act at once and are stored, and a reset puts the defaults back.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/text_mesh.h"
#include "settings/key_binding_row.h"
#include "support/harness.h"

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

}  // namespace
