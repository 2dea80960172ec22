#include "engine/audio/audio_clip.h"

#include <fmt/format.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>

#include "engine/core/assets.h"

namespace hf {

AudioClip::AudioClip(std::string name, int sample_rate, int channels,
                     std::vector<std::int16_t> samples)
    : name_(std::move(name)),
      sample_rate_(sample_rate),
      channels_(channels),
      samples_(std::move(samples)) {}

std::shared_ptr<AudioClip> AudioClip::load(const std::filesystem::path& file, std::string& error) {
  SF_INFO info{};
  SNDFILE* sf = sf_open(file.string().c_str(), SFM_READ, &info);
  if (!sf) {
    error = fmt::format("{}: not a sound file that can be read ({})", file.string(),
                        sf_strerror(nullptr));
    return nullptr;
  }
  std::shared_ptr<AudioClip> clip;
  if (info.channels != 1 && info.channels != 2) {
    error = fmt::format("{}: has {} channels; sounds are mono or stereo", file.string(),
                        info.channels);
  } else if (info.samplerate <= 0) {
    error = fmt::format("{}: has no sample rate", file.string());
  } else {
    // Read as floats in -1..1 whatever the file holds (libsndfile would pass float files'
    // values through unscaled to 16-bit reads), then keep 16 bits.
    std::vector<float> decoded(static_cast<std::size_t>(info.frames) *
                               static_cast<std::size_t>(info.channels));
    sf_count_t read = std::max<sf_count_t>(sf_readf_float(sf, decoded.data(), info.frames), 0);
    decoded.resize(static_cast<std::size_t>(read) * static_cast<std::size_t>(info.channels));
    if (read < info.frames && sf_error(sf) != SF_ERR_NO_ERROR) {
      error = fmt::format("{}: cut short ({})", file.string(), sf_strerror(sf));
    } else {
      std::vector<std::int16_t> samples(decoded.size());
      std::transform(decoded.begin(), decoded.end(), samples.begin(), [](float v) {
        return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
      });
      clip = std::make_shared<AudioClip>(file.stem().string(), info.samplerate, info.channels,
                                         std::move(samples));
    }
  }
  sf_close(sf);
  return clip;
}

static const bool clip_loader = Assets::register_loader<AudioClip>(&AudioClip::load, {".wav", ".ogg"});

}  // namespace hf
