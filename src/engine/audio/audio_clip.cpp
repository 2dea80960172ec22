#include "engine/audio/audio_clip.h"

#include <fmt/format.h>
#include <sndfile.h>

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
    std::vector<std::int16_t> samples(static_cast<std::size_t>(info.frames) *
                                      static_cast<std::size_t>(info.channels));
    sf_count_t read = sf_readf_short(sf, samples.data(), info.frames);
    if (read < 0) read = 0;
    samples.resize(static_cast<std::size_t>(read) * static_cast<std::size_t>(info.channels));
    if (read < info.frames && sf_error(sf) != SF_ERR_NO_ERROR)
      error = fmt::format("{}: cut short ({})", file.string(), sf_strerror(sf));
    else
      clip = std::make_shared<AudioClip>(file.stem().string(), info.samplerate, info.channels,
                                         std::move(samples));
  }
  sf_close(sf);
  return clip;
}

static const bool clip_loader = Assets::register_loader<AudioClip>(&AudioClip::load);

}  // namespace hf
