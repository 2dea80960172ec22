// The whole game headless. Every scene of the index visited twice, each through an
// asynchronous load and two seconds of play: what the second round holds on top of the first is
// what a long session would keep for nothing (assets of levels long left, leaks).
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace {

double resident_mib() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void VisitEverySceneTwice(benchmark::State& state) {
  auto prefs = std::filesystem::temp_directory_path() / "hushfall-bench-prefs.json";
  long complaints = 0;  // the scenes' own warnings, counted instead of printed
  hf::set_log_sink([&](const hf::LogLine&) { ++complaints; });
  for (auto _ : state) {
    std::filesystem::remove(prefs);
    hf::RunOptions options;
    options.headless = true;
    options.prefs = prefs;
    hf::Runtime run(options);
    if (std::string problem = run.prepare(); !problem.empty()) {
      state.SkipWithError(problem.c_str());
      break;
    }
    auto visit_all = [&] {
      for (const std::string& name : run.engine().scene_index().names) {
        run.engine().load_scene_async(name);
        for (int frame = 0; frame < 120; ++frame) run.step();
      }
    };
    // Resident as the allocator left it, and once it has handed its free pages back (which
    // shows what is really held, whatever pools the loading threads' allocations left behind).
    visit_all();
    double first = resident_mib();
    malloc_trim(0);
    double first_held = resident_mib();
    visit_all();
    double second = resident_mib();
    malloc_trim(0);
    double second_held = resident_mib();
    state.counters["first_round_MiB"] = first;
    state.counters["second_round_MiB"] = second;
    state.counters["growth_pct"] = 100.0 * (second - first) / first;
    state.counters["held_growth_pct"] = 100.0 * (second_held - first_held) / first_held;
  }
  hf::reset_log_sink();
  state.counters["log_lines"] = static_cast<double>(complaints);
  std::filesystem::remove(prefs);
}
BENCHMARK(VisitEverySceneTwice)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
