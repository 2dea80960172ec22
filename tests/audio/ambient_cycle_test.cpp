// The ambient cycle: ten clips in a fixed order with fixed pauses, round and round.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "support/harness.h"

using hf::testing::Harness;

namespace {

// The cycle on `Ambient`, with `first` as its first clip and knock.wav for the other nine.
std::string cycle(const std::string& first, float volume = 0.5f) {
  std::string clips = first.empty() ? "" : "Sound1: " + first + ", ";
  for (int i = 2; i <= 10; ++i) clips += "Sound" + std::to_string(i) + ": sounds/knock.wav, ";
  return R"(
objects:
  - name: Ambient
    components:
      - {type: AudioSource, play_on_awake: false}
      - {type: SaundRandomVawe, SaundPlay: Ambient, )" + clips + "openvolum: " + std::to_string(volume) + R"(}
)";
}

hf::AudioSource& source(Harness& h) { return *h.find("Ambient")->get_component<hf::AudioSource>(); }

double length_of(Harness& h, const char* clip) {
  auto& s = source(h);
  return s.clip && s.clip.path == clip ? s.clip->length() : -1;
}

TEST(AmbientCycle, TheFirstSoundComesAfterSixSecondsTheSecondAfterTheFirstsLengthAndFourteenMore) {
  for (float volume : {0.5f, 0.f}) {  // silent, it keeps the same time
    Harness h({.frame_time = 0.05});
    h.start_text(cycle("sounds/drips.wav", volume));
    h.run(5.95);
    EXPECT_FALSE(source(h).clip) << volume;
    h.run(0.1);
    double first = length_of(h, "sounds/drips.wav");
    ASSERT_GT(first, 0) << volume;
    double second = 6 + first + 10 + 4;
    h.run(second - 6.05 - 0.05);
    EXPECT_EQ(source(h).clip.path, "sounds/drips.wav") << volume;
    h.run(0.1);
    EXPECT_EQ(source(h).clip.path, "sounds/knock.wav") << volume;
  }
}

TEST(AmbientCycle, AStepWithoutAClipKeepsItsPausesAndLastsNoLonger) {
  Harness h({.frame_time = 0.05});
  h.start_text(cycle(""));
  h.run(19.95);  // 6 + 0 + 10, then the second step's 4
  EXPECT_FALSE(source(h).clip);
  h.run(0.1);
  EXPECT_EQ(source(h).clip.path, "sounds/knock.wav");
}

TEST(AmbientCycle, AfterTheTenthItStartsAgainAndSwitchedOffItStaysQuiet) {
  Harness h({.frame_time = 0.05});
  h.start_text(cycle("sounds/drips.wav"));
  h.run(6.1);
  double drips = length_of(h, "sounds/drips.wav");
  h.run(14 + drips);
  double knock = length_of(h, "sounds/knock.wav");
  ASSERT_GT(knock, 0);
  // One cycle: 113 s of pauses and the ten clips; the first clip again 6 s into the next.
  double next_first = 113 + drips + 9 * knock + 6;
  h.run(next_first - h.now() - 0.1);
  EXPECT_EQ(source(h).clip.path, "sounds/knock.wav");
  h.run(0.15);
  EXPECT_EQ(source(h).clip.path, "sounds/drips.wav");
  h.find("Ambient")->set_active(false);
  h.find("Ambient")->set_active(true);
  h.run(40);
  EXPECT_EQ(source(h).clip.path, "sounds/drips.wav");  // the cycle ended with the switch
}

}  // namespace
