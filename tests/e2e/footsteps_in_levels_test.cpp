// Every story level's floor gives the player's steps its own sound: walking about at the
// start plays the steps of the floor's surface and no other.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/fps/footsteps.h"
#include "engine/fps/player_control.h"
#include "support/harness.h"
#include "world/fade_in_out.h"

namespace {

struct Floor {
  const char* level;
  const char* steps;  // the clips' name, before their number
  double opening;     // seconds the level holds the player back at its start
};

const Floor floors[] = {
    {"Level1", "footstep_wood_", 0.5},   {"Level2", "footstep_", 14.1},  {"Level3", "footstep_wood_", 0.5},
    {"Level4", "footstep_", 22.6},       {"Level5", "footstep_", 7.1},   {"Level6", "footstep_wood_", 19.1},
    {"Level7", "footstep_earth_", 14.1}, {"Level8", "footstep_", 0.5},   {"Level10", "footstep_", 0.5},
    {"Level11", "footstep_", 15.6},
};

class FootstepsInLevels : public ::testing::TestWithParam<Floor> {};

// The step clips playing now, by name without the number ("footstep_wood_").
void collect_steps(std::set<std::string>& heard) {
  for (const auto& [id, voice] : hf::AudioSystem::find()->mixer().voices()) {
    if (!voice.clip || !voice.clip->name().starts_with("footstep_")) continue;
    const std::string& name = voice.clip->name();
    heard.insert(name.substr(0, name.find_last_of('_') + 1));
  }
}

TEST_P(FootstepsInLevels, WalkingOnTheFloorPlaysItsSurface) {
  game::FadeInOut::alpha = 1;
  hf::testing::Harness game;
  game.prefs().set_int("NewLeng", 2);
  game.prefs().set_int("CON", 1);
  game.start(GetParam().level);
  game.run(GetParam().opening);
  ASSERT_TRUE(hf::player_in_control());
  auto* feet = game.find("PlayerRig/Player")->get_component<hf::Footsteps>();
  int before = feet->steps_taken();
  // Side to side about the start, no more than a metre and a half from it, off the ways out.
  game.script("0 key_down a\n0.6 key_up a\n0.6 key_down d\n1.8 key_up d\n1.8 key_down a\n2.4 key_up a");
  std::set<std::string> heard;
  for (int frame = 0; frame < int(2.5 * 60); ++frame) {
    game.frames(1);
    collect_steps(heard);
  }
  EXPECT_GE(feet->steps_taken() - before, 2);
  EXPECT_EQ(heard, std::set<std::string>{GetParam().steps});
}

INSTANTIATE_TEST_SUITE_P(Levels, FootstepsInLevels, ::testing::ValuesIn(floors),
                         [](const auto& info) { return std::string(info.param.level); });

}  // namespace
