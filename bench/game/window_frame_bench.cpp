// A frame of the window build in the menu, a furnished level and the sandbox: what the renderer
// asks of GL (draw calls, program binds, uniform values sent, quad uploads, as the frame
// profile counts them) and what the frame's render and GUI phases cost (median ms, waiting for
// the display left out). Needs a display: run under xvfb-run, with LIBGL_ALWAYS_SOFTWARE=1 for
// figures that compare across machines. Without one every case is skipped.
//
// Measured on the shared build machine (Xvfb, llvmpipe, 1280x720; apitrace agrees with the
// counters), per frame, before the renderer sorted its work and after:
//   MainMenu  draw calls 19 -> 19, program binds 19 -> 4,  uniforms 450 -> 38,  uploads 7 -> 1
//   Level8    draw calls 69 -> 69, program binds 63 -> 10, uniforms 2121 -> 305, uploads 9 -> 1
//   Sandbox   draw calls 99 -> 99, program binds 93 -> 7,  uniforms 2707 -> 451, uploads 27 -> 1
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/core/frame_profile.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace {

void WindowFrame(benchmark::State& state, const char* scene) {
  hf::set_log_sink([](const hf::LogLine&) {});
  hf::RunOptions options;
  options.scene = scene;
  options.frame_time = 1.0 / 60;
  options.prefs = std::filesystem::temp_directory_path() / "hushfall-bench-window-prefs.json";
  std::filesystem::remove(*options.prefs);
  hf::Runtime run(options);
  if (std::string problem = run.prepare(); !problem.empty()) {
    state.SkipWithError(problem.c_str());
    return;
  }
  // Past the load, the first shadow maps and the glyphs the scene's texts need.
  for (int frame = 0; frame < 60; ++frame) run.step();
  std::size_t frames = 0;
  for (auto _ : state) {
    run.step();
    ++frames;
  }
  hf::ProfileSummary summary = run.engine().profile().summary(frames);
  state.counters["render_ms"] = summary.phases[std::size_t(hf::FramePhase::render)].median;
  state.counters["gui_ms"] = summary.phases[std::size_t(hf::FramePhase::gui)].median;
  for (auto& [name, figures] : summary.counters)
    if (name == "draw_calls" || name == "program_binds" || name == "uniform_sets" || name == "vertex_uploads")
      state.counters[name] = figures.median;
}

BENCHMARK_CAPTURE(WindowFrame, MainMenu, "MainMenu")->Unit(benchmark::kMillisecond)->Iterations(120);
BENCHMARK_CAPTURE(WindowFrame, Level8, "Level8")->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK_CAPTURE(WindowFrame, Sandbox, "Sandbox")->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
