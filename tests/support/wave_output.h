#pragma once
// What the sound device plays, for tests that listen: OpenAL Soft's wave writer stands in for
// the device while a WaveOutput lives, and loudness() reads the recording back. OpenAL reads
// its configuration once a process, so a test program records once and puts every phase it
// compares into that one recording.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "support/harness.h"
#include "support/temp_folder.h"

namespace hf::test {

class WaveOutput {
 public:
  WaveOutput() {
    std::ofstream(conf_) << "drivers = wave\n[wave]\nfile = " << wav_.string() << "\n";
    setenv("ALSOFT_CONF", conf_.c_str(), 1);
    setenv("HUSHFALL_AUDIO", "openal", 1);
  }
  ~WaveOutput() {
    unsetenv("HUSHFALL_AUDIO");
    unsetenv("ALSOFT_CONF");
  }
  WaveOutput(const WaveOutput&) = delete;
  const std::filesystem::path& wav() const { return wav_; }

 private:
  TempFolder folder_;
  std::filesystem::path conf_ = folder_ / "alsoft.conf", wav_ = folder_ / "out.wav";
};

// Runs frames at real time, so the device's mixer hears them as a player would; `each_frame`
// is called before every frame with the seconds played so far.
template <class EachFrame>
void play_in_real_time(hf::testing::Harness& game, double seconds, EachFrame each_frame) {
  // Each frame waits for its own moment on the clock, not a fixed sleep after the work: on a
  // busy machine the work would add up and the game would fall behind what the device records.
  auto start = std::chrono::steady_clock::now();
  for (int frame = 0; frame < int(seconds * 60); ++frame) {
    each_frame(frame / 60.0);
    game.frames(1);
    std::this_thread::sleep_until(start + std::chrono::microseconds(16667) * (frame + 1));
  }
}

// The loudness (RMS, 0..1) of a recording between two times, in seconds.
inline double loudness(const std::filesystem::path& wav, double from, double to) {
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

}  // namespace hf::test
