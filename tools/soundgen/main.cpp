// synth-sounds DIR [STAMP]: writes the game's sound set into DIR (content/sounds) with a
// README that lists every file, and prints each sound's length, peak and loudness. With a
// STAMP file it does nothing when the stamp says this very program made the files that are
// all still there, so running it on every build costs nothing.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "../common/generated_files.h"
#include "sound_set.h"
#include "wav_file.h"

using namespace soundgen;

namespace {

double loudest(const Take& take) {
  float peak = 0;
  for (const Signal* s : {&take.left, &take.right})
    for (float x : *s) peak = std::max(peak, std::fabs(x));
  return peak;
}

double rms(const Take& take) {
  double sum = 0;
  std::size_t count = 0;
  for (const Signal* s : {&take.left, &take.right}) {
    for (float x : *s) sum += double(x) * x;
    count += s->size();
  }
  return count ? std::sqrt(sum / count) : 0;
}

double db(double v) { return v > 0 ? 20 * std::log10(v) : -120; }

// One-shots end where their tail falls below hearing, and lose any offset a rumble left.
void finish_one_shot(Signal& s) {
  Biquad dc;
  dc.highpass(20, 0.7);
  s = filtered(s, dc);
  std::size_t end = s.size();
  while (end > 0 && std::fabs(s[end - 1]) < 0.0003f) --end;  // -70 dB
  s.resize(std::min(s.size(), end + static_cast<std::size_t>(samples_in(0.005))));
  fade(s, 0, 0.005);
}

Take finished(const SoundRecipe& recipe) {
  Take take = recipe.make();
  if (!recipe.loops) {
    finish_one_shot(take.left);
    if (!take.right.empty()) finish_one_shot(take.right);
  }
  double k = std::pow(10.0, recipe.peak_db / 20) / loudest(take);
  for (Signal* s : {&take.left, &take.right})
    for (float& x : *s) x = static_cast<float>(x * k);
  return take;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: synth-sounds DIR [STAMP]\n");
    return 2;
  }
  std::filesystem::path dir = argv[1];
  std::string print = gen::program_fingerprint();
  std::vector<std::string> all;
  for (const SoundRecipe& recipe : sound_set()) all.push_back(recipe.file);
  if (argc == 3 && gen::up_to_date(dir, argv[2], print, all)) return 0;
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  std::string readme =
      "# Sounds\n\n"
      "Made by `tools/soundgen` (the `synth-sounds` program) at build time: nothing here is\n"
      "recorded or borrowed, and the WAV files are not kept in git. 44.1 kHz, 16-bit; mono\n"
      "unless marked stereo (mono sounds can be placed in 3D). Change a recipe in\n"
      "tools/soundgen, rebuild, and the files and this list follow.\n\n"
      "| file | seconds | what it is |\n|---|---|---|\n";
  bool ok = true;
  for (const SoundRecipe& recipe : sound_set()) {
    Take take = finished(recipe);
    double seconds = double(take.left.size()) / rate;
    std::string error;
    if (!write_wav(dir / recipe.file, take, error)) {
      std::fprintf(stderr, "synth-sounds: %s\n", error.c_str());
      ok = false;
    }
    std::printf("%-20s %6.2f s  peak %6.1f dB  rms %6.1f dB%s\n", recipe.file.c_str(), seconds,
                db(loudest(take)), db(rms(take)), recipe.loops ? "  loops" : "");
    readme += fmt::format("| {} | {:.2f} | {} |\n", recipe.file, seconds, recipe.what);
  }
  ok = gen::finish(dir, readme, ok && argc == 3 ? argv[2] : nullptr, print, "synth-sounds") && ok;
  return ok ? 0 : 1;
}
