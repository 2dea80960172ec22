// The level kit's house in the window: KitGallery from the player's start in the yard, with
// the house, the yard and the prop library in view, at the Medium (quality 2) and UltraPC (5)
// presets, with static batching off and on, all in one run. Reports real milliseconds a frame
// (drawing included, waiting for the display left out: vsync is off) and the draw calls and
// triangles of a frame. Needs a display: `xvfb-run -a -s "-screen 0 1280x720x24"
// build/bench/bench_game --benchmark_filter=KitHouse`.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/render/quality.h"
#include "engine/render/static_batch.h"
#include "engine/runtime/runtime.h"

namespace {

double counter(const hf::ProfileSummary& s, const char* name) {
  for (auto& [n, summary] : s.counters)
    if (n == name) return summary.mean;
  return 0;
}

void KitHouse(benchmark::State& state) {
  const int quality = int(state.range(0));
  const bool batching = state.range(1) != 0;
  auto prefs = std::filesystem::temp_directory_path() / "hushfall-kit-bench-prefs.json";
  std::filesystem::remove(prefs);
  hf::LogCapture log;
  hf::RunOptions options;
  options.scene = "KitGallery";
  options.prefs = prefs;
  options.quality = quality;
  options.frame_time = 1.0 / 60;  // the same rain and the same view in every run
  hf::StaticBatch::set_enabled_for_run(batching);
  hf::Runtime run(options);
  if (std::string problem = run.prepare(); !problem.empty()) {
    state.SkipWithError(problem.c_str());
    hf::StaticBatch::set_enabled_for_run(true);
    return;
  }
  hf::Quality::set_vsync_count(0);
  for (int i = 0; i < 10; ++i) run.step();  // loaded, batched, the rain falling
  double ms = 0;
  long frames = 0;
  for (auto _ : state) {
    auto began = std::chrono::steady_clock::now();
    run.step();
    ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    ++frames;
  }
  hf::ProfileSummary s = run.engine().profile().summary(std::size_t(frames));
  state.counters["ms_per_frame"] = ms / double(std::max(frames, 1L));
  state.counters["draw_calls"] = counter(s, "draw_calls");
  state.counters["triangles"] = counter(s, "triangles");
  hf::StaticBatch::set_enabled_for_run(true);
}

BENCHMARK(KitHouse)
    ->ArgNames({"quality", "batching"})
    ->Args({2, 0})
    ->Args({2, 1})
    ->Args({5, 0})
    ->Args({5, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace
