// Walking is heard and standing is not, measured in what the sound device plays: OpenAL
// Soft's wave writer stands in for the device, and the run keeps to real time so its mixer
// hears the steps as a player would.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include "support/harness.h"
#include "support/temp_folder.h"

namespace {

const char* const kFloor = R"(
objects:
  - name: Floor
    position: [0, -0.5, 0]
    components: [{type: BoxCollider, size: [60, 1, 60], surface: wood}]
  - prefab: prefabs/player.prefab
    name: PlayerRig
)";

// The loudness (RMS, 0..1) of a recording between two times, in seconds.
double loudness(const std::filesystem::path& wav, double from, double to) {
  SF_INFO info{};
  SNDFILE* f = sf_open(wav.c_str(), SFM_READ, &info);
  if (!f) {
    ADD_FAILURE() << wav << ": " << sf_strerror(nullptr);
    return 0;
  }
  std::vector<float> samples(size_t(info.frames) * size_t(info.channels));
  sf_readf_float(f, samples.data(), info.frames);
  sf_close(f);
  size_t a = std::min(samples.size(), size_t(from * info.samplerate) * size_t(info.channels));
  size_t b = std::min(samples.size(), size_t(to * info.samplerate) * size_t(info.channels));
  double sum = 0;
  for (size_t i = a; i < b; ++i) sum += double(samples[i]) * samples[i];
  return b > a ? std::sqrt(sum / double(b - a)) : 0;
}

// The device's output of a real-time run of `seconds` of `scene`, with `script` played. OpenAL
// reads its configuration once a process, so every recording of the process goes to one file.
std::filesystem::path record(const std::string& scene, const std::string& script, double seconds) {
  static const hf::test::TempFolder folder;
  std::filesystem::path conf = folder / "alsoft.conf", wav = folder / "out.wav";
  std::ofstream(conf) << "drivers = wave\n[wave]\nfile = " << wav.string() << "\n";
  setenv("ALSOFT_CONF", conf.c_str(), 1);
  setenv("HUSHFALL_AUDIO", "openal", 1);
  {
    hf::testing::Harness game;
    game.start_text(scene);
    game.script(script);
    for (int frame = 0; frame < int(seconds * 60); ++frame) {
      game.frames(1);
      std::this_thread::sleep_for(std::chrono::microseconds(16667));
    }
  }
  unsetenv("HUSHFALL_AUDIO");
  unsetenv("ALSOFT_CONF");
  return wav;
}

// One recording holds both: the player stands for two seconds, then walks for two.
TEST(FootstepsHeard, WalkingIsHeardInTheDevicesOutputAndStandingIsNot) {
  std::filesystem::path wav = record(kFloor, "2 key_down w", 4);
  double standing = loudness(wav, 0.5, 1.9), walking = loudness(wav, 2.4, 3.9);
  RecordProperty("standing_rms", std::to_string(standing));
  RecordProperty("walking_rms", std::to_string(walking));
  EXPECT_LT(standing, 0.001) << "standing still";
  EXPECT_GT(walking, 10 * std::max(standing, 0.0005)) << "walking on boards";
}

// A run spends the budget and the body pants for it: after a second and a half's run of a
// four-second budget, standing still (the feet silent), the panting is heard, fading as the
// budget refills at half a second a second. The windows leave room for the frames' own cost,
// which makes game time lag the device's.
TEST(FootstepsHeard, AfterARunThePantingIsHeardWhileStandingStill) {
  std::string scene = std::string(kFloor) + R"(
    overrides:
      "Player#StaminaRun": {RunningTime: 4, RestRate: 0.5}
)";
  std::filesystem::path wav = record(scene, "1.5 key_down left shift\n1.5 key_down w\n3 key_up w\n3 key_up left shift", 7);
  double rested = loudness(wav, 0.5, 1.4), panting = loudness(wav, 4, 4.8), later = loudness(wav, 6.6, 7);
  RecordProperty("rested_rms", std::to_string(rested));
  RecordProperty("panting_rms", std::to_string(panting));
  RecordProperty("later_rms", std::to_string(later));
  EXPECT_LT(rested, 0.001) << "a full budget breathes silently";
  EXPECT_GT(panting, 10 * std::max(rested, 0.0005)) << "standing after the run";
  EXPECT_LT(later, panting) << "dying away as the budget refills";
}

}  // namespace
