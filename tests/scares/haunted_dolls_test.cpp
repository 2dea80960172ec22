// The haunted dolls: each doll's voice follows its own animation over a whole loop, and the
// stages hold up against an animation that goes its own way.
#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include <fmt/format.h>

#include <sstream>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "scares/haunted_doll.h"
#include "support/harness.h"
#include "voice_log.h"

namespace {

using scares_test::VoiceLog;
using Clips = std::vector<std::string>;

// ---- each doll as the game places it: its prefab, its animator asset and its sounds ----

struct Loop {
  const char* prefab;
  double seconds;  // one pass of its animator, and the voice trailing it
  Clips runs;      // what it plays, each run of one clip counted once
};

TEST(HauntedDolls, EachDollsVoiceFollowsItsAnimationOverOneLoop) {
  const Loop loops[] = {
      {"baby_doll", 9.8, {"doll_giggle", "doll_cry", "doll_giggle"}},
      {"jack_in_the_box", 9.4, {"music_box", "spring_boing", "jack_cackle", "jack_taunt", "box_lid", "spring_boing"}},
      {"laughing_doll", 21,
       {"swing_creak", "girl_laugh", "swing_creak", "girl_laugh_long", "swing_creak", "girl_whisper", "girl_laugh"}},
      {"ventriloquist_doll", 14.4, {"dummy_hello", "dummy_laugh", "dummy_rise", "dummy_whisper"}},
  };
  for (const Loop& loop : loops) {
    SCOPED_TRACE(loop.prefab);
    hf::testing::Harness h;
    h.start_text(std::string("objects:\n  - prefab: prefabs/dolls/") + loop.prefab + ".prefab\n    name: Doll\n");
    VoiceLog voices(h);
    voices.run(loop.seconds);
    EXPECT_EQ(voices.runs(), loop.runs);
  }
}

TEST(HauntedDolls, TheBabyDollsHeadTurnsThreeTimesAndItsVoiceIsQuiet) {
  hf::testing::Harness h;
  h.start_text("objects:\n  - {prefab: prefabs/dolls/baby_doll.prefab, name: Doll}\n");
  VoiceLog voices(h);
  voices.run(9.8);
  EXPECT_EQ(voices.played(), (Clips{"doll_giggle", "doll_cry", "doll_giggle", "doll_giggle", "doll_giggle"}));
  EXPECT_FLOAT_EQ(h.find("Doll")->get_component<hf::AudioSource>()->volume(), 0.3f);
}

TEST(HauntedDolls, TheMonkeyLaughsOncePerBreathAndClashesOtherwise) {
  hf::testing::Harness h;
  h.start_text("objects:\n  - {prefab: prefabs/dolls/monkey_doll.prefab, name: Doll}\n");
  VoiceLog voices(h);
  voices.run(15);  // three passes of clashing and breathing
  Clips runs = voices.runs();
  ASSERT_EQ(runs.size(), 6u) << ::testing::PrintToString(runs);
  for (size_t i = 0; i < runs.size(); ++i) {
    if (i % 2 == 0)
      EXPECT_EQ(runs[i], "cymbals");
    else
      EXPECT_TRUE(runs[i] == "monkey_screech" || runs[i] == "monkey_chatter") << runs[i];
  }
  EXPECT_EQ(voices.count("monkey_screech") + voices.count("monkey_chatter"), 3);
}

// ---- the stages against a scripted animation ----

// A controller whose states are the doll's, entered when the test sets trigger "T<n>" for
// state n, fading in over `fade` seconds; "Rest" is none of the doll's states.
std::shared_ptr<hf::AnimatorController> scripted(const std::vector<std::string>& states, float fade) {
  std::ostringstream yaml;
  yaml << "parameters: {TR: trigger";
  for (size_t i = 0; i < states.size(); ++i) yaml << ", T" << i << ": trigger";
  yaml << "}\ndefault: Rest\nstates:\n  Rest: {clip: clips/dolls/baby_idle.clip}\n";
  for (const std::string& s : states) yaml << "  \"" << s << "\": {clip: clips/dolls/baby_idle.clip}\n";
  yaml << "transitions:\n  - {from: any, to: Rest, conditions: [TR]}\n";
  for (size_t i = 0; i < states.size(); ++i)
    yaml << "  - {from: any, to: \"" << states[i] << "\", duration: " << fade << ", conditions: [T" << i << "]}\n";
  auto c = std::make_shared<hf::AnimatorController>();
  std::string errors;
  hf::AnimatorController::read(YAML::Load(yaml.str()), *c,
                               [&](const YAML::Node&, const std::string& m) { errors += m + "\n"; });
  EXPECT_EQ(errors, "");
  return c;
}

// A sound of `seconds` of silence, named as given.
hf::AssetRef<hf::AudioClip> sound(const std::string& name, double seconds) {
  return {name, std::make_shared<hf::AudioClip>(name, 1000, 1, std::vector<std::int16_t>(size_t(seconds * 1000)))};
}

struct Step {
  double at;      // seconds from the start
  int state;      // trigger of this state no. (-1: back to Rest)
};

struct Script {
  const char* what;
  const char* doll;
  std::vector<std::string> states;
  float fade;
  std::vector<double> sound_lengths;  // the doll's sounds, named s0, s1, ...
  std::vector<Step> steps;
  double seconds;
  Clips played;
  bool warns = false;
};

class ScriptedDoll : public ::testing::TestWithParam<Script> {};

TEST_P(ScriptedDoll, PlaysWhatItsStagesSay) {
  const Script& s = GetParam();
  hf::testing::Harness h;
  h.start_text(std::string("objects:\n  - name: Doll\n    components:\n      - {type: Animator}\n"
                           "      - {type: AudioSource, play_on_awake: false}\n      - {type: ") +
               s.doll + "}\n");
  auto& animator = *h.find("Doll")->get_component<hf::Animator>();
  animator.controller = {"scripted", scripted(s.states, s.fade)};
  auto& doll = *h.find("Doll")->get_component<game::HauntedDoll>();
  for (size_t i = 0; i < s.sound_lengths.size(); ++i)
    doll.sounds.push_back(sound(fmt::format("s{}", i), s.sound_lengths[i]));
  hf::LogCapture log;
  VoiceLog voices(h);
  double now = 0;
  for (const Step& step : s.steps) {
    voices.run(step.at - now);
    now = step.at;
    animator.set_trigger(step.state < 0 ? std::string("TR") : fmt::format("T{}", step.state));
  }
  voices.run(s.seconds - now);
  EXPECT_EQ(voices.played(), s.played);
  EXPECT_EQ(log.count(hf::LogLevel::warning), s.warns ? 1 : 0);
}

const std::vector<std::string> baby = {"Bug", "HeadBug"};
const std::vector<std::string> jack = {"Box Handle", "Char - Seek", "Char / Box - End"};
const std::vector<std::string> dummy = {"Creepiness#1 PART 1", "Creepiness2", "STAND UP", "Creepiness#3"};

INSTANTIATE_TEST_SUITE_P(
    Stages, ScriptedDoll,
    ::testing::Values(
        // Still crying when "HeadBug" comes and goes: that cue is missed, and the head moves
        // are voiced at its next coming.
        Script{"a cue missed while the doll still plays", "HauntedBabyDoll", baby, 0, {0.3, 3},
               {{0.1, 0}, {1.0, 1}, {2.0, -1}, {4.0, 1}}, 6, {"s0", "s1", "s0", "s0", "s0"}},
        // The tune's state is not the current one when the hold begins: it ends at once, and
        // the spring and the cackle follow.
        Script{"a hold whose state is not current ends at once", "HauntedJackInTheBoxDoll", jack, 0,
               {1, 0.1, 0.5, 0.5, 0.3}, {}, 0.5, {"s1", "s2"}},
        // The dummy stands and leans only while a fade into those states runs; jumping straight
        // into them gives it nothing to hear.
        Script{"next-state stages fire during the fade", "HauntedVentriloquistDoll", dummy, 0.5,
               {0.5, 0.5, 0.3, 0.3}, {{0, 0}, {1, 1}, {6, 2}, {7, 3}}, 9, {"s0", "s1", "s2", "s3"}},
        Script{"next-state stages miss a jump without a fade", "HauntedVentriloquistDoll", dummy, 0,
               {0.5, 0.5, 0.3, 0.3}, {{0, 0}, {1, 1}, {6, 2}, {7, 3}}, 9, {"s0", "s1"}},
        // Two sounds of the five the jack needs: what is missing is silence, with one warning.
        Script{"a short sounds list", "HauntedJackInTheBoxDoll", jack, 0, {0.3, 0.1},
               {{0, 1}, {2, 2}}, 3.5, {"s1", "s1", "s1"}, true}),
    [](const auto& info) {
      std::string n = info.param.what;
      for (char& c : n)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

// The engine leaves sequences running when a component alone is switched off: the doll stops
// its own, and stays quiet when switched on again.
TEST(HauntedDolls, ASwitchedOffDollFallsQuietForGood) {
  hf::testing::Harness h;
  h.start_text("objects:\n  - {prefab: prefabs/dolls/baby_doll.prefab, name: Doll}\n");
  auto& doll = *h.find("Doll")->get_component<game::HauntedDoll>();
  VoiceLog voices(h);
  voices.run(1);
  doll.set_enabled(false);
  voices.run(10);
  doll.set_enabled(true);
  voices.run(10);
  EXPECT_TRUE(voices.played().empty()) << ::testing::PrintToString(voices.played());
}

}  // namespace
