// A level's frame headless with the player standing, walking or running: what the player's own
// physics costs on top of the level. The walk goes back and forth, so that it stays in the room.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/input/key_code.h"
#include "engine/runtime/runtime.h"

namespace {

enum class Gait { standing, walking, running };

void LevelFrameWithThePlayer(benchmark::State& state, const std::string& level, Gait gait) {
  auto prefs = std::filesystem::temp_directory_path() / "hushfall-bench-player-prefs.json";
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
  // Past the level's opening (fades, a frozen intro).
  for (int frame = 0; frame < 900; ++frame) run.step();
  hf::Ref<hf::GameObject> player = run.engine().scene().find_path("PlayerRig/Player");
  if (gait == Gait::running) run.input().press_key(hf::key_left_shift);
  long frame = 0;
  double walked = 0;
  if (!player) {
    state.SkipWithError(("no PlayerRig/Player in " + level).c_str());
    hf::reset_log_sink();
    return;
  }
  hf::Vec3 last = player->transform().position();
  for (auto _ : state) {
    if (gait != Gait::standing && frame % 60 == 0) {
      bool forward = frame % 120 == 0;
      run.input().release_key(forward ? 's' : 'w');
      run.input().press_key(forward ? 'w' : 's');
    }
    ++frame;
    run.step();
    if (!player) {
      // The level was left (a death, an exit): what followed is no longer this level's frame.
      state.SkipWithError(("the player left " + level + " after " + std::to_string(frame) + " frames in " +
                           run.engine().scene().name()).c_str());
      break;
    }
    {
      hf::Vec3 now = player->transform().position();
      walked += glm::length(now - last);
      last = now;
    }
  }
  state.counters["metres_per_frame"] = walked / static_cast<double>(frame);
  hf::reset_log_sink();
  std::filesystem::remove(prefs);
}

void Standing(benchmark::State& state, const char* level) { LevelFrameWithThePlayer(state, level, Gait::standing); }
void Walking(benchmark::State& state, const char* level) { LevelFrameWithThePlayer(state, level, Gait::walking); }
void Running(benchmark::State& state, const char* level) { LevelFrameWithThePlayer(state, level, Gait::running); }

BENCHMARK_CAPTURE(Standing, Level1, "Level1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Walking, Level1, "Level1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Running, Level1, "Level1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Standing, Level2, "Level2")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Walking, Level2, "Level2")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Running, Level2, "Level2")->Unit(benchmark::kMicrosecond);

}  // namespace
