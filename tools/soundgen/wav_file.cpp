/*
 * Interleaves a take's channels, has libsndfile encode them into a temporary file, and leaves it
 * to gen::settle to bring that file to its final name once every frame is written.
 */
#include "wav_file.h"

#include <sndfile.h>

#include "../common/generated_files.h"

namespace soundgen {

bool write_wav(const std::filesystem::path& file, const Take& take, std::string& error) {
  bool stereo = !take.right.empty();
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = stereo ? 2 : 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  auto temp = gen::temporary_for(file);
  SNDFILE* sf = sf_open(temp.string().c_str(), SFM_WRITE, &info);
  if (!sf) {
    error = temp.string() + ": " + sf_strerror(nullptr);
    return false;
  }
  Signal frames;
  if (stereo) {
    // A shorter right channel is padded with silence; right samples beyond the left's length are
    // dropped.
    for (std::size_t i = 0; i < take.left.size(); ++i) {
      frames.push_back(take.left[i]);
      frames.push_back(i < take.right.size() ? take.right[i] : 0.0f);
    }
  } else {
    frames = take.left;
  }
  // Counted in frames, not floats: 100 stereo frames are 200 floats.
  auto count = static_cast<sf_count_t>(take.left.size());
  bool written = sf_writef_float(sf, frames.data(), count) == count;
  // Closing completes the file, so it comes before both removal and settling.
  sf_close(sf);
  if (!written) {
    error = temp.string() + ": could not write every sample";
    std::error_code ec;
    std::filesystem::remove(temp, ec);
    return false;
  }
  return gen::settle(temp, file, error);
}

}  // namespace soundgen
