// The whole story headless at the fixed 1/60 s frame, as the player walks it: the language gate,
// a new game, every level walked forward to its exit, the choice, the credits and back to the
// menu. Reported as game seconds played per real second ("game_s_per_s"), and the same for the
// first play alone ("first_game_s_per_s"), which is the one that parses every scene and asset
// file: later plays in the process build from the trees kept parsed.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/input/input_script.h"
#include "engine/runtime/runtime.h"
#include "world/fade_in_out.h"

namespace {

class StoryWalk {
 public:
  explicit StoryWalk(hf::Runtime& run) : run_(run) {}

  // Plays the story; empty when it came back to the menu, else where it got stuck.
  std::string play() {
    run_.start("boot");
    if (!until("Leng", 5)) return stuck();
    seconds(0.5);
    input("click English");
    if (!until("MainMenu", 2)) return stuck();
    seconds(0.5);
    input("click CAM1/Menu/NewGame/ENG");
    if (!until("Level1", 70)) return stuck();
    input("key_down w");  // from here the player only ever walks forward
    for (const char* scene : {"Load2", "Level2", "Load3", "Level3", "Load4", "Level4", "Load5",
                              "Level5", "Load6", "Level6", "Load7", "Vibor"})
      if (!until(scene, 40)) return stuck();
    seconds(71);  // the choice screen's slide show
    input("click Vibor/ViborENG/Run");
    for (const char* scene : {"Level7", "Load9", "Level8", "Load10", "Level10", "Load11",
                              "Level11", "END", "MainMenu"})
      if (!until(scene, 40)) return stuck();
    return "";
  }

 private:
  hf::Engine& engine() { return run_.engine(); }
  std::string scene() { return engine().has_scene() ? engine().scene().name() : ""; }
  std::string stuck() { return "the story got stuck in " + scene(); }
  bool until(const std::string& name, double max_seconds) {
    double end = engine().time().now + max_seconds;
    while (scene() != name && engine().time().now < end && !engine().quit_requested()) run_.step();
    return scene() == name;
  }
  void seconds(double s) {
    double end = engine().time().now + s;
    while (engine().time().now + 1e-9 < end && !engine().quit_requested()) run_.step();
  }
  void input(const std::string& line) {
    run_.play_script(hf::parse_input_script(fmt::format("{:.6f} {}\n", engine().time().now, line), "story"));
  }

  hf::Runtime& run_;
};

void WholeStory(benchmark::State& state) {
  auto prefs = std::filesystem::temp_directory_path() / "hushfall-bench-story-prefs.json";
  hf::set_log_sink([](const hf::LogLine&) {});
  double game_seconds = 0;
  double first_rate = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(prefs);  // a fresh game every time
    game::FadeInOut::alpha = 1;
    game::FadeInOut::fadeDir = -1;
    game::FadeInOut::fadeSpeed = 0.3f;
    hf::RunOptions options;
    options.headless = true;
    options.prefs = prefs;
    options.frame_time = 1.0 / 60.0;
    options.seed = 1;
    auto run = std::make_unique<hf::Runtime>(options);
    std::string problem = run->setup();
    state.ResumeTiming();
    auto began = std::chrono::steady_clock::now();
    if (problem.empty()) problem = StoryWalk(*run).play();
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
    if (!problem.empty()) {
      state.SkipWithError(problem.c_str());
      break;
    }
    game_seconds += run->engine().time().now;
    if (first_rate == 0) first_rate = run->engine().time().now / took.count();
    state.PauseTiming();  // tearing the runtime down is not part of the play
    run.reset();
    state.ResumeTiming();
  }
  state.counters["game_s_per_s"] = benchmark::Counter(game_seconds, benchmark::Counter::kIsRate);
  state.counters["first_game_s_per_s"] = first_rate;
  hf::reset_log_sink();
  std::filesystem::remove(prefs);
}
BENCHMARK(WholeStory)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

}  // namespace
