#include "wav_file.h"

#include <sndfile.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

namespace soundgen {

namespace {

std::string read_all(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::filesystem::path temporary_for(const std::filesystem::path& file) {
  return file.string() + ".tmp" + std::to_string(::getpid());
}

// Moves `temp` over `file` unless `file` already holds the same bytes.
bool settle(const std::filesystem::path& temp, const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  if (std::filesystem::exists(file) && read_all(file) == read_all(temp)) {
    std::filesystem::remove(temp, ec);
    return true;
  }
  std::filesystem::rename(temp, file, ec);
  if (ec) {
    error = file.string() + ": " + ec.message();
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace

bool write_wav(const std::filesystem::path& file, const Take& take, std::string& error) {
  bool stereo = !take.right.empty();
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = stereo ? 2 : 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  auto temp = temporary_for(file);
  SNDFILE* sf = sf_open(temp.string().c_str(), SFM_WRITE, &info);
  if (!sf) {
    error = temp.string() + ": " + sf_strerror(nullptr);
    return false;
  }
  Signal frames;
  if (stereo) {
    for (std::size_t i = 0; i < take.left.size(); ++i) {
      frames.push_back(take.left[i]);
      frames.push_back(i < take.right.size() ? take.right[i] : 0.0f);
    }
  } else {
    frames = take.left;
  }
  auto count = static_cast<sf_count_t>(take.left.size());
  bool written = sf_writef_float(sf, frames.data(), count) == count;
  sf_close(sf);
  if (!written) {
    error = temp.string() + ": could not write every sample";
    std::error_code ec;
    std::filesystem::remove(temp, ec);
    return false;
  }
  return settle(temp, file, error);
}

bool write_text(const std::filesystem::path& file, const std::string& text, std::string& error) {
  auto temp = temporary_for(file);
  {
    std::ofstream out(temp, std::ios::binary);
    out << text;
    if (!out) {
      error = temp.string() + ": could not be written";
      return false;
    }
  }
  return settle(temp, file, error);
}

}  // namespace soundgen
