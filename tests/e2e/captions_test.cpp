// Captions of the sounds playing, at the bottom of the screen, with the side they come from.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "settings/captions.h"
#include "support/harness.h"

namespace {

TEST(Captions, ASoundToTheLeftAndOneToTheRightShowTheirSides) {
  hf::testing::Harness game;
  game.prefs().set_int("Captions", 1);
  game.start("Sandbox");
  game.frames(2);
  hf::Transform& view = game.find("PlayerRig/View")->transform();
  auto speaker = [&](const char* name, const char* clip, hf::Vec3 at) {
    hf::GameObject& o = game.engine().create_object(name);
    o.transform().set_position(at);
    auto& s = o.add_component<hf::AudioSource>();
    s.spatial = true;
    s.clip = {clip, hf::Assets::instance().load<hf::AudioClip>(clip)};
    return &s;
  };
  hf::Vec3 eye = view.position();
  auto* left = speaker("Left", "sounds/door_slam.wav", eye - 3.f * view.right());
  game.frames(1);
  left->play();
  game.frames(2);
  EXPECT_EQ(game::Captions::lines_now(), (std::vector<std::string>{"← [a door slams]"}));
  auto* right = speaker("Right", "sounds/scream.wav", eye + 3.f * view.right());
  game.frames(1);
  right->play();
  game.frames(2);
  EXPECT_EQ(game::Captions::lines_now(), (std::vector<std::string>{"← [a door slams]", "[a scream] →"}));
  game.run(5);  // both are over
  EXPECT_TRUE(game::Captions::lines_now().empty());
  game.prefs().set_int("Captions", 0);
  right->play();
  game.frames(2);
  EXPECT_TRUE(game::Captions::lines_now().empty()) << "the option is off";
}

}  // namespace
