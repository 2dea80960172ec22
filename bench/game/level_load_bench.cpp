// A cold load of each level under the full headless runtime: the scene file read and built,
// every asset it names decoded (none is left cached from before: an empty scene comes first
// and the cache lets go of what nothing holds), and its first frame, in which its objects
// start and their first sequences run. The YAML of the scene and of its assets stays parsed
// from the runtime's own first load of the level, as on any later visit in a run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/runtime/runtime.h"

namespace {

void ColdLoad(benchmark::State& state, const char* level) {
  auto prefs = std::filesystem::temp_directory_path() / "hushfall-bench-load-prefs.json";
  std::filesystem::remove(prefs);
  hf::set_log_sink([](const hf::LogLine&) {});
  hf::RunOptions options;
  options.headless = true;
  options.prefs = prefs;
  options.scene = level;
  hf::Runtime run(options);
  if (std::string problem = run.prepare(); !problem.empty()) {
    state.SkipWithError(problem.c_str());
    hf::reset_log_sink();
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    run.engine().start_scene(std::make_unique<hf::Scene>("empty"));
    hf::Assets::instance().release_unused();
    state.ResumeTiming();
    if (!run.engine().start_scene(level)) state.SkipWithError("the level did not load");
    run.step();
  }
  hf::reset_log_sink();
  std::filesystem::remove(prefs);
}

BENCHMARK_CAPTURE(ColdLoad, MainMenu, "MainMenu")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ColdLoad, Level1, "Level1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ColdLoad, Level2, "Level2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ColdLoad, Level3, "Level3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ColdLoad, Level4, "Level4")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ColdLoad, Level5, "Level5")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ColdLoad, Level6, "Level6")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ColdLoad, Level7, "Level7")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ColdLoad, Level8, "Level8")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ColdLoad, Level10, "Level10")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ColdLoad, Level11, "Level11")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ColdLoad, Sandbox, "Sandbox")->Unit(benchmark::kMillisecond);

}  // namespace
