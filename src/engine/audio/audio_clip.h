#pragma once
// A decoded sound: 16-bit PCM, mono or stereo, whole. Scene files name clips by their path
// under content/ ("sounds/door_creak.wav"); wav, ogg and flac decode alike. Once a sound device
// holds its own copy, a clip from a file lets its samples go (nothing else reads them) and
// decodes the file again should another device need them.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace hf {

class AudioClip {
 public:
  // Samples are interleaved when there are two channels.
  AudioClip(std::string name, int sample_rate, int channels, std::vector<std::int16_t> samples);
  // A clip known by its format and length only, with no samples (see set_decoding).
  AudioClip(std::string name, int sample_rate, int channels, std::size_t frames);

  // Whether loads decode the samples (they do unless told otherwise). A run that plays no sound
  // needs only each clip's format and length, so only the file's header is read.
  static void set_decoding(bool decode);
  static bool decoding();

  // Decodes a sound file. nullptr, with `error` naming the file and the fault, when it cannot.
  static std::shared_ptr<AudioClip> load(const std::filesystem::path& file, std::string& error);

  const std::string& name() const { return name_; }  // the file name without its extension
  int sample_rate() const { return sample_rate_; }
  int channels() const { return channels_; }
  std::size_t frames() const { return frames_; }
  double length() const { return static_cast<double>(frames()) / sample_rate_; }  // seconds
  // Empty when not decoded, or let go.
  const std::vector<std::int16_t>& samples() const { return samples_; }

  // For a device's copy: decodes the file again when the samples are not in memory. False,
  // with `error` naming the file and the fault, when it no longer decodes as the same sound.
  bool bring_back_samples(std::string& error) const;
  // Once a device holds them. A clip made in memory keeps its samples.
  void let_go_of_samples() const;

 private:
  std::string name_;
  std::filesystem::path file_;  // empty for a clip made in memory
  int sample_rate_;
  int channels_;
  std::size_t frames_;
  mutable std::vector<std::int16_t> samples_;
};

}  // namespace hf
