/*
 * Drives one Runtime headlessly for a test. The constructor prepares a folder and preference file
 * and sets the runtime up, a start call gives it a scene, and the stepping calls then advance game
 * time frame by frame. Scripted input is handed to the same runtime, so it needs later steps to
 * take effect. Setup and start problems become non-fatal test failures, and the test body goes on
 * after them.
 */
#include "support/harness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "engine/core/scene_builder.h"
#include "engine/input/input_script.h"
#include "support/scene_text.h"

namespace hf::testing {

Harness::Harness() : Harness(Options{}) {}

Harness::Harness(Options options) : options_(std::move(options)) {
  char tmpl[] = "/tmp/hushfall-test-XXXXXX";
  char* made = mkdtemp(tmpl);
  folder_ = made ? made : "/tmp";
  prefs_file_ = folder_ / "prefs.json";
  RunOptions ro;
  ro.headless = true;
  ro.prefs = prefs_file_;
  ro.frame_time = options_.frame_time;
  ro.seed = options_.seed;
  ro.content_dir = options_.content_dir;
  runtime_ = std::make_unique<Runtime>(ro);
  std::string problem = runtime_->setup();
  if (!problem.empty()) ADD_FAILURE() << problem;
}

Harness::~Harness() {
  // The runtime goes first, while the folder holding its preference file still exists.
  runtime_.reset();
  std::error_code ec;
  std::filesystem::remove_all(folder_, ec);
}

void Harness::start(const std::string& scene) {
  std::string problem = runtime_->start(scene);
  if (!problem.empty()) ADD_FAILURE() << problem;
}

void Harness::start_text(const std::string& yaml, const std::string& name) {
  engine().start_scene(test::scene_from_text(yaml, name));
}

void Harness::run(double seconds) {
  // The slack of 1e-9 absorbs rounding in the summed frame times, which could otherwise cost one
  // extra frame: at 1/60 s, run(0.5) is 30 steps.
  double end = engine().time().now + seconds;
  while (!engine().quit_requested() && engine().time().now + 1e-9 < end) runtime_->step();
}

void Harness::frames(int n) {
  for (int i = 0; i < n; ++i) runtime_->step();
}

// Looks before stepping, so a scene that is already current succeeds without a frame.
bool Harness::run_until_scene(const std::string& scene, double max_seconds) {
  double end = engine().time().now + max_seconds;
  while (engine().time().now < end) {
    if (engine().has_scene() && engine().scene().name() == scene) return true;
    if (engine().quit_requested()) return false;
    runtime_->step();
  }
  // A last look, for a scene that arrived on the final step.
  return engine().has_scene() && engine().scene().name() == scene;
}

void Harness::script(const std::string& text) {
  // Script times count from now.
  std::istringstream in(text);
  std::string line, shifted;
  double base = engine().time().now;
  while (std::getline(in, line)) {
    std::istringstream ls(line);
    double t;
    // Blank lines, comments and lines that don't start with a number pass through unshifted.
    if (line.empty() || line[0] == '#' || !(ls >> t)) {
      shifted += line + "\n";
      continue;
    }
    std::string rest;
    std::getline(ls, rest);
    // The rest keeps its leading space: at base 2, "0.5 click A" becomes "2.500000 click A".
    shifted += fmt::format("{:.6f}{}\n", base + t, rest);
  }
  runtime_->play_script(parse_input_script(shifted, "test script"));
}

void Harness::click(const std::string& path) { script("0 click " + path); }
void Harness::key_tap(const std::string& key) { script("0 key_tap " + key); }

std::string Harness::scene() const {
  return runtime_->engine().has_scene() ? runtime_->engine().scene().name() : "";
}

GameObject* Harness::find(const std::string& path) const {
  return runtime_->engine().has_scene() ? runtime_->engine().scene().find_path(path) : nullptr;
}

double Harness::now() const { return runtime_->engine().time().now; }

const std::vector<std::pair<double, std::string>>& Harness::scene_log() const {
  return runtime_->scene_log();
}

std::vector<std::string> Harness::scene_names() const {
  std::vector<std::string> out;
  for (auto& [t, n] : scene_log()) out.push_back(n);
  return out;
}

}  // namespace hf::testing
