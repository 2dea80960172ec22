// The use key in the sandbox: looking at the bench on the back wall within reach shows the
// prompt under the centre dot, and E, or the on-screen USE button for a finger, acts on it
// exactly as a click at the centre would; out of reach neither the prompt nor the key does.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/gui/ui_label.h"
#include "engine/gui/ui_rect.h"
#include "settings/use_prompt.h"
#include "support/harness.h"

namespace {

class UseKey : public ::testing::Test {
 protected:
  hf::testing::Harness game;
  void start(int language) {
    game.prefs().set_int("NewLeng", language);
    game.start("Sandbox");
    game.frames(2);
  }
  // The player `metres` in front of the bench, facing it (the back wall, -Z).
  void face_bench(float metres) {
    hf::Vec3 bench = game.find("UseBench")->transform().position();
    auto& body = game.find("PlayerRig/Player")->transform();
    body.set_position({bench.x, 0, bench.z + metres});
    body.set_rotation(hf::euler(0, 180, 0));
    game.frames(3);
  }
  std::string prompt() { return game.find("PlayerRig/Hud/UsePrompt")->get_component<hf::UILabel>()->text; }
  bool lit() { return game.find("UseBench/Lit")->active_self(); }
};

TEST_F(UseKey, ThePromptNamesTheKeyAndEActsWithinReachOnly) {
  start(2);
  face_bench(3.5);
  EXPECT_EQ(prompt(), "") << "out of reach";
  game.key_tap("e");
  game.frames(2);
  EXPECT_FALSE(lit());
  face_bench(1.6);
  EXPECT_EQ(prompt(), "E — switch on");
  game.key_tap("e");
  game.frames(2);
  EXPECT_TRUE(lit());
}

TEST_F(UseKey, TheOnScreenUseButtonActsForAFingerAndThePromptIsInRussian) {
  start(1);
  face_bench(1.6);
  EXPECT_EQ(prompt(), "E — включить");
  hf::Rect r = hf::screen_rect_of(*game.find("PlayerRig/Hud/Controls/Action"));
  float x = r.x + r.width / 2, y = float(game.input().screen_height()) - (r.y + r.height / 2);
  game.script(fmt::format("0 touch_down 6 {} {}\n0.05 touch_up 6", x, y));
  game.run(0.15);
  EXPECT_TRUE(lit());
  EXPECT_EQ(prompt(), "включить") << "a finger has no key to name";
}

}  // namespace
