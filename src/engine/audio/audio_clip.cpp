#include "engine/audio/audio_clip.h"

#include <fmt/format.h>
#include <sndfile.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iterator>
#include <optional>

#include "engine/core/assets.h"

namespace hf {

namespace {

// Whole-number samples, which libsndfile hands over as 16 bits exactly (a 16-bit file as it is,
// wider ones shifted): no round trip through floats, which costs most of a level's load.
bool integer_pcm(int format) {
  switch (format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_S8:
    case SF_FORMAT_PCM_U8:
    case SF_FORMAT_PCM_16:
    case SF_FORMAT_PCM_24:
    case SF_FORMAT_PCM_32:
      return true;
    default:
      return false;
  }
}

std::vector<std::int16_t> read_shorts(SNDFILE* sf, const SF_INFO& info) {
  std::vector<std::int16_t> samples(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
  sf_count_t read = sf_readf_short(sf, samples.data(), info.frames);
  samples.resize(static_cast<std::size_t>(std::max<sf_count_t>(read, 0)) * static_cast<std::size_t>(info.channels));
  return samples;
}

// Everything else as floats in -1..1 (libsndfile would pass float files' values through
// unscaled to 16-bit reads), a block at a time, keeping 16 bits: a long drone never needs a
// second, float-sized copy of itself.
std::vector<std::int16_t> read_floats(SNDFILE* sf, const SF_INFO& info) {
  std::vector<std::int16_t> samples;
  samples.reserve(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
  std::vector<float> block(4096 * static_cast<std::size_t>(info.channels));
  sf_count_t read = 0;
  while ((read = sf_readf_float(sf, block.data(), 4096)) > 0)
    std::transform(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(read) * info.channels,
                   std::back_inserter(samples), [](float v) {
                     return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
                   });
  return samples;
}

}  // namespace

AudioClip::AudioClip(std::string name, int sample_rate, int channels,
                     std::vector<std::int16_t> samples)
    : name_(std::move(name)),
      sample_rate_(sample_rate),
      channels_(channels),
      frames_(samples.size() / static_cast<std::size_t>(channels)),
      samples_(std::move(samples)) {}

AudioClip::AudioClip(std::string name, int sample_rate, int channels, std::size_t frames)
    : name_(std::move(name)), sample_rate_(sample_rate), channels_(channels), frames_(frames) {}

namespace {
std::atomic<bool> decode_samples{true};  // read by the loading thread

struct Decoded {
  int sample_rate = 0;
  int channels = 0;
  std::size_t frames = 0;
  std::vector<std::int16_t> samples;  // empty when only the header was read
};

// A sound file's format and length, and its samples when `decode`; nullopt, with `error`
// naming the file and the fault, when it cannot be read.
std::optional<Decoded> read_sound(const std::filesystem::path& file, bool decode, std::string& error) {
  SF_INFO info{};
  SNDFILE* sf = sf_open(file.string().c_str(), SFM_READ, &info);
  if (!sf) {
    error = fmt::format("{}: not a sound file that can be read ({})", file.string(),
                        sf_strerror(nullptr));
    return std::nullopt;
  }
  std::optional<Decoded> read;
  if (info.channels != 1 && info.channels != 2) {
    error = fmt::format("{}: has {} channels; sounds are mono or stereo", file.string(),
                        info.channels);
  } else if (info.samplerate <= 0) {
    error = fmt::format("{}: has no sample rate", file.string());
  } else if (!decode) {
    read = Decoded{info.samplerate, info.channels,
                   static_cast<std::size_t>(std::max<sf_count_t>(info.frames, 0)), {}};
  } else {
    const auto channels = static_cast<std::size_t>(info.channels);
    std::vector<std::int16_t> samples = integer_pcm(info.format) ? read_shorts(sf, info) : read_floats(sf, info);
    if (static_cast<sf_count_t>(samples.size() / channels) < info.frames && sf_error(sf) != SF_ERR_NO_ERROR) {
      error = fmt::format("{}: cut short ({})", file.string(), sf_strerror(sf));
    } else {
      std::size_t frames = samples.size() / channels;
      read = Decoded{info.samplerate, info.channels, frames, std::move(samples)};
    }
  }
  sf_close(sf);
  return read;
}
}  // namespace

void AudioClip::set_decoding(bool decode) { decode_samples = decode; }
bool AudioClip::decoding() { return decode_samples; }

std::shared_ptr<AudioClip> AudioClip::load(const std::filesystem::path& file, std::string& error) {
  auto read = read_sound(file, decoding(), error);
  if (!read) return nullptr;
  std::shared_ptr<AudioClip> clip =
      read->samples.empty()
          ? std::make_shared<AudioClip>(file.stem().string(), read->sample_rate, read->channels, read->frames)
          : std::make_shared<AudioClip>(file.stem().string(), read->sample_rate, read->channels,
                                        std::move(read->samples));
  clip->file_ = file;
  return clip;
}

bool AudioClip::bring_back_samples(std::string& error) const {
  if (!samples_.empty() || frames_ == 0) return true;
  if (file_.empty()) {
    error = fmt::format("the clip '{}' has no samples", name_);
    return false;
  }
  auto read = read_sound(file_, true, error);
  if (read && (read->sample_rate != sample_rate_ || read->channels != channels_ || read->frames != frames_)) {
    error = fmt::format("{}: no longer the sound it was when loaded ({} Hz, {} channels, {} frames)",
                        file_.string(), sample_rate_, channels_, frames_);
    return false;
  }
  if (!read) return false;
  samples_ = std::move(read->samples);
  return true;
}

void AudioClip::let_go_of_samples() const {
  if (file_.empty()) return;  // made in memory: nothing to decode them from again
  samples_ = {};
}

static const bool clip_loader = Assets::register_loader<AudioClip>(&AudioClip::load, {".wav", ".ogg"});

}  // namespace hf
