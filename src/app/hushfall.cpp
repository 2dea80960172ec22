// hushfall: the game. Opens the window at the boot scene, or runs headless for tests and
// designers (see --help).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/runtime/run_options.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/usage_check.h"

// Exit codes: 2 for options that do not parse or a windowed start without a display, 1 when
// prepare() reports a problem, otherwise whatever the chosen mode returns.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  auto parsed = hf::parse_run_options(args);
  if (auto* err = std::get_if<std::string>(&parsed)) {
    std::fprintf(stderr, "hushfall: %s\n", err->c_str());
    return 2;
  }
  hf::RunOptions options = std::get<hf::RunOptions>(parsed);
  if (options.help) {
    std::fputs(hf::usage_text().c_str(), stdout);
    return 0;
  }
  // Comes before the display test, so a usage check also works on a machine without a screen.
  if (options.usage_check) return hf::check_usage(*options.usage_check, stdout, stderr);
  if (!options.headless) {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // One of the two variables is enough, and one that is set but empty counts as unset.
    if ((!display || !*display) && (!wayland || !*wayland)) {
      std::fprintf(stderr,
                   "hushfall: no display to open a window on; try `hushfall --headless "
                   "--seconds 30 --log-scenes` for the headless demo\n");
      return 2;
    }
  }
  hf::Runtime runtime(options);
  // An empty string means ready; run() is reached only then.
  std::string problem = runtime.prepare();
  if (!problem.empty()) {
    std::fprintf(stderr, "hushfall: %s\n", problem.c_str());
    return 1;
  }
  return runtime.run();
}
