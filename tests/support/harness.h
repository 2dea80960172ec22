#pragma once
// Plays the game headless for tests: the same runtime as `hushfall --headless`, at a fixed
// 1/60 s frame and seed 1, with its own preference file in a temporary folder.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/runtime.h"

namespace hf::testing {

class Harness {
 public:
  struct Options {
    std::filesystem::path content_dir = HUSHFALL_CONTENT_DIR;
    double frame_time = 1.0 / 60.0;
    std::uint64_t seed = 1;
  };
  Harness();
  explicit Harness(Options options);
  ~Harness();
  Harness(const Harness&) = delete;

  Runtime& runtime() { return *runtime_; }
  Engine& engine() { return runtime_->engine(); }
  PrefStore& prefs() { return runtime_->prefs(); }
  Input& input() { return runtime_->input(); }
  const std::filesystem::path& prefs_file() const { return prefs_file_; }

  // Starts a scene of the game's content (or of Options::content_dir).
  void start(const std::string& scene);
  // Starts a scene written as YAML text.
  void start_text(const std::string& yaml, const std::string& name = "test");

  void run(double seconds);
  void frames(int n);
  // Runs until the named scene is the current one; false if it did not come in time.
  bool run_until_scene(const std::string& scene, double max_seconds);
  // Plays an input script given as text ("0.5 click Menu/NewGame"), times from now.
  void script(const std::string& text);
  // A click on the object at `path`: press now, release next frame.
  void click(const std::string& path);
  void key_tap(const std::string& key);

  std::string scene() const;
  GameObject* find(const std::string& path) const;
  double now() const;
  // Every scene change of the run: (game time, name).
  const std::vector<std::pair<double, std::string>>& scene_log() const;
  std::vector<std::string> scene_names() const;

 private:
  Options options_;
  std::filesystem::path folder_;
  std::filesystem::path prefs_file_;
  std::unique_ptr<Runtime> runtime_;
};

}  // namespace hf::testing
