// bench_scenes [--frames N] [SCENE...]: runs each scene of the scene index (or the named ones)
// headless, as `hushfall --headless --scene NAME` would, for N frames (default 600, 10 s of
// game time), and prints what a frame of its game logic cost: mean, median and maximum in
// milliseconds. A scene that moves on by itself (a loader, the boot scene) is measured until
// it does; the frame that builds the next scene is left out, and the table says where it went.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace {

struct SceneCost {
  std::string scene;
  std::vector<double> frame_ms;
  std::string then;  // the scene it moved on to, "quit", or "" when it stayed
  long errors = 0;   // error lines logged while it ran
};

SceneCost measure(const std::string& scene, int frames, const std::filesystem::path& prefs) {
  SceneCost cost{scene, {}, "", 0};
  std::filesystem::remove(prefs);  // every scene starts from a fresh game
  hf::LogCapture log;
  hf::RunOptions options;
  options.headless = true;
  options.scene = scene;
  options.prefs = prefs;
  hf::Runtime runtime(options);
  std::string problem = runtime.prepare();
  if (!problem.empty()) {
    cost.then = "failed: " + problem;
    return cost;
  }
  hf::Engine& engine = runtime.engine();
  for (int i = 0; i < frames; ++i) {
    auto began = std::chrono::steady_clock::now();
    runtime.step();
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    if (engine.quit_requested()) {
      cost.then = "quit";
      break;
    }
    if (engine.scene().name() != scene) {
      cost.then = engine.scene().name();
      break;
    }
    cost.frame_ms.push_back(ms);
  }
  for (auto& l : log.lines()) cost.errors += l.level == hf::LogLevel::error;
  return cost;
}

void print(const SceneCost& c) {
  std::vector<double> ms = c.frame_ms;
  std::sort(ms.begin(), ms.end());
  double mean = 0, median = 0, max = 0;
  if (!ms.empty()) {
    for (double v : ms) mean += v;
    mean /= double(ms.size());
    size_t n = ms.size();
    median = n % 2 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2;
    max = ms.back();
  }
  std::printf("%-16s %7zu %9.3f %9.3f %9.3f %7ld  %s\n", c.scene.c_str(), ms.size(), mean, median, max,
              c.errors, c.then.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 600;
  std::vector<std::string> scenes;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--frames" && i + 1 < argc) {
      std::string v = argv[++i];
      auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), frames);
      if (ec != std::errc() || p != v.data() + v.size() || frames < 1) {
        std::fprintf(stderr, "bench_scenes: --frames needs a whole number above 0\n");
        return 2;
      }
    } else if (a == "--help" || a.starts_with("-")) {
      std::fprintf(a == "--help" ? stdout : stderr, "usage: bench_scenes [--frames N] [SCENE...]\n");
      return a == "--help" ? 0 : 2;
    } else {
      scenes.push_back(a);
    }
  }
  if (scenes.empty()) {
    std::string error;
    scenes = hf::SceneIndex::load(HUSHFALL_CONTENT_DIR, error).names;
    if (!error.empty()) {
      std::fprintf(stderr, "bench_scenes: %s\n", error.c_str());
      return 1;
    }
  }
  auto prefs = std::filesystem::temp_directory_path() / "bench_scenes_prefs.json";
  std::printf("%d frames of 1/60 s a scene, headless; milliseconds of game logic a frame\n", frames);
  std::printf("%-16s %7s %9s %9s %9s %7s  %s\n", "scene", "frames", "mean", "median", "max", "errors", "moved on to");
  bool failed = false;
  for (auto& s : scenes) {
    SceneCost c = measure(s, frames, prefs);
    failed |= c.then.starts_with("failed");
    print(c);
    std::fflush(stdout);
  }
  std::filesystem::remove(prefs);
  return failed ? 1 : 0;
}
