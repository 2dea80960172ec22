// The volume options scale what the sound device plays, group by group: a menu's music and
// a level's ambience go quiet with their own sliders, not with the others', and the master
// volume scales them all.
#include <gtest/gtest.h>

#include <string>

#include "support/harness.h"
#include "support/wave_output.h"

namespace {

const char* const kRoom = R"(
objects:
  - name: Ear
    components: [{type: AudioListener}, {type: DesktopSettings}]
  - name: Music
    components: [{type: AudioSource, group: music, clip: sounds/drone_menu.wav, loop: true, spatial: false}]
  - name: Wind
    components: [{type: AudioSource, group: ambience, clip: sounds/wind.wav, loop: true, spatial: false}]
)";

// One second a phase, each with its own volumes.
TEST(VolumeGroupsHeard, EachSliderScalesItsOwnGroupAndMasterScalesAll) {
  hf::test::WaveOutput device;
  {
    hf::testing::Harness game;
    game.start_text(kRoom);
    hf::test::play_in_real_time(game, 5, [&](double t) {
      hf::PrefStore& p = game.prefs();
      if (t == 1.0) {  // music and ambience off
        p.set_int("VolumeMusic", 0);
        p.set_int("VolumeAmbience", 0);
      }
      if (t == 2.0) p.set_int("VolumeAmbience", 100);  // the wind back, the music still off
      if (t == 3.0) p.set_int("VolumeEffects", 0);    // effects alone: the wind plays on
      if (t == 4.0) p.set_int("VolumeMaster", 25);
    });
  }
  auto phase = [&](int second) { return hf::test::loudness(device.wav(), second + 0.3, second + 0.95); };
  double both = phase(0), none = phase(1), wind = phase(2), wind_without_effects = phase(3), quarter = phase(4);
  RecordProperty("both_rms", std::to_string(both));
  RecordProperty("wind_rms", std::to_string(wind));
  RecordProperty("quarter_rms", std::to_string(quarter));
  EXPECT_GT(both, 0.005);
  EXPECT_LT(none, 0.001) << "music and ambience at 0";
  EXPECT_GT(wind, 0.003);
  EXPECT_LT(wind, both) << "the music is still off";
  EXPECT_NEAR(wind_without_effects / wind, 1, 0.3) << "the effects slider leaves the wind alone";
  EXPECT_NEAR(quarter / wind_without_effects, 0.25, 0.1) << "master at 25%";
}

}  // namespace
