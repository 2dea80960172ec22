#pragma once
// The command line of `hushfall`.
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace hf {

struct Screenshot {
  std::filesystem::path file;
  double seconds = 0;
};

struct RunOptions {
  bool headless = false;
  std::optional<double> seconds;      // stop after this much game time
  std::string scene;                  // start here instead of the boot scene
  std::optional<std::filesystem::path> prefs;  // the preference file (default: user config)
  std::optional<std::filesystem::path> input;  // an input script to play
  std::optional<std::filesystem::path> record; // write what the player did as a script
  std::uint64_t seed = 1;
  std::optional<int> quality;         // the renderer's quality level from the start
  std::optional<double> frame_time;   // fixed frame time (headless default 1/60)
  bool log_scenes = false;
  bool dump_prefs = false;
  bool fullscreen = false;
  int width = 1280, height = 720;
  std::vector<Screenshot> screenshots;
  std::filesystem::path content_dir = HUSHFALL_CONTENT_DIR;
  bool verbose = false;
  bool profile = false;                             // print the frame profile at exit
  std::optional<std::filesystem::path> profile_json;  // write it as JSON at exit
  std::optional<std::filesystem::path> usage;         // write the usage report at exit
  std::optional<std::filesystem::path> usage_check;   // list a report's unused lines; no run
  bool help = false;
  // Checks of a run: a world hash every N frames and at exit; seeded random input; the
  // longest a frame may take (real seconds) before the run is called hung; resident memory
  // at the start and end of each scene.
  long hash_every = 0;
  std::optional<std::uint64_t> random_input;
  double watchdog = 0;
  bool log_memory = false;
};

// The options, or a one-line reason why the command line is wrong.
std::variant<RunOptions, std::string> parse_run_options(const std::vector<std::string>& args);
std::string usage_text();

}  // namespace hf
