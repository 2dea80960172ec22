#pragma once
// An engine at a fixed 1/60 s frame with a silent audio system, a content folder of its own
// for sound files, and clips made in memory.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/silent_backend.h"
#include "engine/core/engine.h"
#include "engine/core/scene_builder.h"
#include "engine/core/transform.h"
#include "support/scene_text.h"
#include "support/temp_folder.h"

namespace hf::test {

// A sine tone written with libsndfile in any format it writes; frames × channels samples.
inline void write_tone(const std::filesystem::path& file, int format, int rate, int channels,
                       int frames, double hz = 440, double amplitude = 0.5) {
  std::filesystem::create_directories(file.parent_path());
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = channels;
  info.format = format;
  SNDFILE* sf = sf_open(file.string().c_str(), SFM_WRITE, &info);
  ASSERT_NE(sf, nullptr) << sf_strerror(nullptr);
  std::vector<float> samples;
  for (int i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c)
      samples.push_back(static_cast<float>(amplitude * std::sin(2 * M_PI * hz * i / rate)));
  sf_writef_float(sf, samples.data(), frames);
  sf_close(sf);
}

// A clip of exactly `seconds` (at 1000 frames a second the lengths come out exact).
inline AssetRef<AudioClip> clip_of(double seconds, std::string name = "tone") {
  auto frames = static_cast<std::size_t>(std::lround(seconds * 1000));
  return {name + ".wav", std::make_shared<AudioClip>(name, 1000, 1, std::vector<std::int16_t>(frames, 1000))};
}

class AudioTest : public ::testing::Test {
 protected:
  AudioTest() : engine(options(content)) {
    audio = &static_cast<AudioSystem&>(
        engine.add_system(std::make_unique<AudioSystem>(std::make_unique<SilentBackend>())));
    engine.start_scene(std::make_unique<Scene>("test"));
  }
  static Engine::Options options(const TempFolder& content) {
    Engine::Options o;
    o.content_dir = content.path();
    return o;
  }
  void start(const std::string& yaml) { engine.start_scene(scene_from_text(yaml, "test.scene")); }
  AudioSource& speaker(Vec3 position = {0, 0, 0}) {
    GameObject& o = engine.create_object("Speaker");
    o.transform().set_position(position);
    return o.add_component<AudioSource>();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step_frame();
  }
  // The gain the backend was last given for the voice playing `clip`; -1 when none plays it.
  float gain_of(const AssetRef<AudioClip>& clip) const {
    for (auto& [id, v] : audio->mixer().voices())
      if (v.clip == clip.asset) return v.mix.gain;
    return -1;
  }

  TempFolder content;
  Engine engine;
  AudioSystem* audio = nullptr;
};

}  // namespace hf::test
