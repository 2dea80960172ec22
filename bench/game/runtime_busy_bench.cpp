// Busy objects under the full headless runtime (every system the game registers: input,
// rendering, animation, physics, GUI, audio, the preference store), not the bare engine: what
// the game pays a frame for objects with an on_frame and a running sequence.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <filesystem>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/scene_builder.h"
#include "engine/runtime/runtime.h"

namespace {

struct RuntimeBusy : hf::Component {
  int ticks = 0;
  void on_frame() override { ++ticks; }
  void on_start() override { start_sequence(pulse()); }
  hf::Sequence pulse() {
    for (;;) co_await hf::wait(0.25);
  }
  static void describe(hf::Describe<RuntimeBusy>&) {}
};
HF_COMPONENT(RuntimeBusy, "RuntimeBusy")

void FrameWithBusyObjectsUnderTheRuntime(benchmark::State& state) {
  int objects = static_cast<int>(state.range(0));
  auto prefs = std::filesystem::temp_directory_path() / "hushfall-bench-busy-prefs.json";
  std::filesystem::remove(prefs);
  hf::set_log_sink([](const hf::LogLine&) {});
  hf::RunOptions options;
  options.headless = true;
  options.prefs = prefs;
  hf::Runtime run(options);
  if (std::string problem = run.prepare(); !problem.empty()) {
    state.SkipWithError(problem.c_str());
    hf::reset_log_sink();
    return;
  }
  std::string text = "objects:\n";
  for (int i = 0; i < objects; ++i)
    text += fmt::format("  - name: O{}\n    position: [{}, 0, 0]\n    components: [{{type: RuntimeBusy}}]\n", i, i);
  std::vector<hf::SceneError> errors;
  run.engine().start_scene(hf::build_scene_text(text, "busy", errors));
  if (!errors.empty()) state.SkipWithError(errors.front().text().c_str());
  run.step();
  for (auto _ : state) run.step();
  state.SetItemsProcessed(state.iterations() * objects);
  hf::reset_log_sink();
  std::filesystem::remove(prefs);
}
BENCHMARK(FrameWithBusyObjectsUnderTheRuntime)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
