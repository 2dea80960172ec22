// Choosing the backend, and the window build's OpenAL path heard through OpenAL Soft's wave
// writer: a 3D source to the listener's right comes out of the right channel, as loud as its
// roll-off says, for as long as it plays.
#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "audio_fixture.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/openal_backend.h"
#include "engine/core/log.h"

namespace hf::test {
namespace {

struct Capture {
  int rate = 0;
  std::vector<float> left, right;
};

Capture read_capture(const std::filesystem::path& file) {
  Capture c;
  SF_INFO info{};
  SNDFILE* sf = sf_open(file.string().c_str(), SFM_READ, &info);
  if (!sf || info.channels != 2) {
    if (sf) sf_close(sf);
    ADD_FAILURE() << "no stereo capture in " << file;
    return c;
  }
  std::vector<float> frames(static_cast<std::size_t>(info.frames) * 2);
  frames.resize(static_cast<std::size_t>(sf_readf_float(sf, frames.data(), info.frames)) * 2);
  sf_close(sf);
  c.rate = info.samplerate;
  for (std::size_t i = 0; i < frames.size(); i += 2) {
    c.left.push_back(frames[i]);
    c.right.push_back(frames[i + 1]);
  }
  return c;
}

double rms(const std::vector<float>& v) {
  double sum = 0;
  for (float x : v) sum += double(x) * x;
  return v.empty() ? 0 : std::sqrt(sum / v.size());
}

TEST(AudioBackend, HeadlessRunsAreSilentUnlessToldOtherwise) {
  ::unsetenv("HUSHFALL_AUDIO");
  EXPECT_EQ(open_audio_backend(false)->name(), "silent");
  ::setenv("HUSHFALL_AUDIO", "loud", 1);
  LogCapture log;
  EXPECT_EQ(open_audio_backend(false)->name(), "silent");
  EXPECT_TRUE(log.contains(LogLevel::warning, "HUSHFALL_AUDIO='loud'"));
  ::unsetenv("HUSHFALL_AUDIO");
}

// OpenAL Soft with its wave writer. It reads its configuration once a process, so every
// capture of a test program goes to the same file, read after the device closes.
const std::filesystem::path& capture_file() {
  static const std::filesystem::path file =
      std::filesystem::temp_directory_path() / fmt::format("hushfall-openal-{}.wav", ::getpid());
  return file;
}
std::unique_ptr<AudioBackend> wave_writer() {
  auto conf = std::filesystem::temp_directory_path() / fmt::format("hushfall-openal-{}.conf", ::getpid());
  std::ofstream(conf) << "[general]\ndrivers = wave\n[wave]\nfile = " << capture_file().string() << "\n";
  ::setenv("ALSOFT_CONF", conf.c_str(), 1);
  ::setenv("HUSHFALL_AUDIO", "openal", 1);
  std::unique_ptr<AudioBackend> backend = open_audio_backend(false);
  ::unsetenv("HUSHFALL_AUDIO");
  std::filesystem::remove(conf);
  return backend;
}

TEST(OpenAlCapture, ASoundToTheRightIsHeardOnTheRightUntilItStops) {
  std::unique_ptr<AudioBackend> backend = wave_writer();
  if (backend->name() != "openal") GTEST_SKIP() << "OpenAL Soft could not open its wave writer";

  constexpr int rate = 44100;
  std::vector<std::int16_t> tone(rate * 3);  // 3 s of 440 Hz at half scale
  for (std::size_t i = 0; i < tone.size(); ++i)
    tone[i] = static_cast<std::int16_t>(16384 * std::sin(2 * M_PI * 440 * double(i) / rate));
  AssetRef<AudioClip> clip{"tone.wav", std::make_shared<AudioClip>("tone", rate, 1, tone)};
  {
    Engine engine;
    engine.add_system(std::make_unique<AudioSystem>(std::move(backend)));
    engine.start_scene(std::make_unique<Scene>("capture"));
    engine.create_object("Camera").add_component<AudioListener>();  // at the origin, facing +Z
    GameObject& speaker = engine.create_object("Speaker");
    speaker.transform().set_position({4, 0, 0});  // to the right, at 1 + 3 of 10 units
    AudioSource& source = speaker.add_component<AudioSource>();
    source.spatial = true;
    source.max_distance = 10;
    source.clip = clip;
    source.play();
    // The wave writer takes sound at the device's pace, so frames go at real time here.
    auto begin = std::chrono::steady_clock::now();
    for (int frame = 1; frame <= 36; ++frame) {
      if (frame == 18) source.stop();  // after 0.3 s
      engine.step_frame();
      std::this_thread::sleep_until(begin + std::chrono::microseconds(frame * 16667));
    }
  }  // closing the device finishes the file

  Capture c = read_capture(capture_file());
  std::filesystem::remove(capture_file());
  ASSERT_GT(c.rate, 0);
  double left = rms(c.left), right = rms(c.right);
  EXPECT_GT(right, 2 * left) << "left " << left << ", right " << right;
  float peak = 0;
  std::size_t first = c.right.size(), last = 0;
  for (std::size_t i = 0; i < c.right.size(); ++i) {
    float a = std::fabs(c.right[i]);
    peak = std::max(peak, a);
    if (a > 0.02f) {
      first = std::min(first, i);
      last = i;
    }
  }
  // Half scale, 7/9 of it left by the roll-off, spread over the two channels by the panner.
  EXPECT_GT(peak, 0.2f);
  EXPECT_LT(peak, 0.5f);
  ASSERT_LT(first, last);
  double heard = double(last - first) / c.rate;
  // Stopped at about 0.3 s, not played out to 3 s; the bounds leave room for a busy machine.
  EXPECT_GT(heard, 0.1);
  EXPECT_LT(heard, 2.0);
  // The tone keeps its pitch: two zero crossings a cycle.
  int crossings = 0;
  for (std::size_t i = first + 1; i <= last; ++i)
    if ((c.right[i - 1] < 0) != (c.right[i] < 0)) ++crossings;
  EXPECT_NEAR(crossings / heard / 2, 440, 25);
}

// The device holds a file clip's samples, so the clip lets go of its own; a device opened later
// (a new run in the same process) gets them decoded from the file again.
TEST(OpenAlCapture, AFileClipIsHeldOnceByTheDeviceAndHeardAgainByTheNext) {
  TempFolder folder;
  write_tone(folder.path() / "hum.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, 44100, 440, 0.5);
  std::string error;
  AssetRef<AudioClip> clip{"hum.wav", AudioClip::load(folder.path() / "hum.wav", error)};
  ASSERT_TRUE(clip) << error;
  for (int device = 1; device <= 2; ++device) {
    SCOPED_TRACE(device);
    std::unique_ptr<AudioBackend> backend = wave_writer();
    if (backend->name() != "openal") GTEST_SKIP() << "OpenAL Soft could not open its wave writer";
    {
      Engine engine;
      engine.add_system(std::make_unique<AudioSystem>(std::move(backend)));
      engine.start_scene(std::make_unique<Scene>("capture"));
      engine.create_object("Camera").add_component<AudioListener>();
      AudioSource& source = engine.create_object("Speaker").add_component<AudioSource>();
      source.clip = clip;
      source.play();
      auto begin = std::chrono::steady_clock::now();
      for (int frame = 1; frame <= 12; ++frame) {
        engine.step_frame();
        std::this_thread::sleep_until(begin + std::chrono::microseconds(frame * 16667));
      }
      EXPECT_TRUE(clip->samples().empty());
    }
    Capture c = read_capture(capture_file());
    std::filesystem::remove(capture_file());
    EXPECT_GT(rms(c.left) + rms(c.right), 0.1);
  }
}

// The last scene's clips, once the asset cache lets go of them after a load, leave the device
// at the next frame, not whenever the next sound happens to start.
TEST(OpenAlCapture, TheDeviceLetsGoOfTheLastScenesClipsAfterALoad) {
  std::unique_ptr<AudioBackend> backend = wave_writer();
  if (backend->name() != "openal") GTEST_SKIP() << "OpenAL Soft could not open its wave writer";
  auto& device = static_cast<OpenAlBackend&>(*backend);
  {
    Engine engine;
    engine.add_system(std::make_unique<AudioSystem>(std::move(backend)));
    engine.start_scene(std::make_unique<Scene>("first"));
    engine.create_object("Camera").add_component<AudioListener>();
    {
      AudioSource& source = engine.create_object("Speaker").add_component<AudioSource>();
      source.clip = clip_of(0.5);  // held by the source alone
      source.play();
      engine.step_frame();
      EXPECT_EQ(device.clips_held(), 1u);
    }
    engine.start_scene(std::make_unique<Scene>("second"));
    engine.step_frame();
    EXPECT_EQ(device.clips_held(), 0u);
  }
  std::filesystem::remove(capture_file());
}

}  // namespace
}  // namespace hf::test
