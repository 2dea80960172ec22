// Monsters on the generated maze, headless with the game's runtime: sight passes of 50
// sensors each holding the player (three points, walls between), hearing passes over 100
// providers, and a stress scene of 10, 50 and 100 monsters patrolling and chasing for 600
// frames (the cost a frame, and a monster).
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <ctime>
#include <filesystem>
#include <random>
#include <stdexcept>

#include "../support/maze.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_builder.h"
#include "engine/core/transform.h"
#include "engine/runtime/runtime.h"

namespace {

namespace fs = std::filesystem;

// This thread's processor time: what a frame costs on one core, whatever else the machine runs.
double thread_ms() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct MazeRun {
  explicit MazeRun(const std::string& extra) : maze(7) {
    prefs = fs::temp_directory_path() / "hushfall-bench-monster-prefs.json";
    fs::remove(prefs);
    setenv("XDG_CACHE_HOME", (fs::temp_directory_path() / "hushfall-bench-nav").c_str(), 1);
    hf::set_log_sink([](const hf::LogLine&) {});
    hf::RunOptions options;
    options.headless = true;
    options.prefs = prefs;
    run = std::make_unique<hf::Runtime>(options);
    if (std::string problem = run->setup(); !problem.empty()) throw std::runtime_error(problem);
    std::vector<hf::SceneError> errors;
    auto scene = hf::build_scene_text("objects:\n" + maze.objects() + extra, "maze", errors);
    if (!errors.empty()) throw std::runtime_error(errors.front().text());
    run->engine().start_scene(std::move(scene));
    run->step();
  }
  ~MazeRun() {
    run.reset();
    hf::reset_log_sink();
    fs::remove(prefs);
  }
  static hf::Vec3 cell(int i, int j) { return {bench::Maze::centre(i), 0, bench::Maze::centre(j)}; }
  bench::Maze maze;
  fs::path prefs;
  std::unique_ptr<hf::Runtime> run;
};

// The player's providers on a body that only the benchmark moves.
std::string prey(hf::Vec3 at) {
  return fmt::format(R"(
  - name: Prey
    tag: Player
    layer: PlayerBody
    position: [{}, 0, {}]
    components:
      - {{type: CapsuleCollider, radius: 0.35, height: 1.8, center: [0, 0.9, 0]}}
      - {{type: Rigidbody, isKinematic: true, useGravity: false}}
      - {{type: VisualSensorDataProvider, visibilityPoints: [[0, 1.6, 0], [0, 1.0, 0], [0, 0.3, 0]]}}
      - {{type: TouchSensorDataProvider}}
      - {{type: PlayerDamageHandler, health: 1000000000}}
)",
                     at.x, at.z);
}

// 50 eyes in the cells round the player, each with the player inside its volume; most lines
// of sight cross walls, so every point is swept.
void SightPassesOfFiftySensors(benchmark::State& state) {
  // As on a monster: the eyes' volumes do not meet one another.
  std::string extra = prey(MazeRun::cell(20, 20)) +
                      "  - {name: Rules, components: [{type: LayerCollisions, layers: [\"Ignore Raycast\"], "
                      "ignore: [\"Ignore Raycast\"]}]}\n";
  std::mt19937 rng(2);
  for (int k = 0; k < 50; ++k) {
    hf::Vec3 at = MazeRun::cell(16 + static_cast<int>(rng() % 9), 16 + static_cast<int>(rng() % 9));
    extra += fmt::format(
        "  - name: Eye{}\n    layer: \"Ignore Raycast\"\n    position: [{}, 1.7, {}]\n    components:\n"
        "      - {{type: SphereCollider, isTrigger: true, radius: 15}}\n"
        "      - {{type: VisualSensor, visibilityBlockers: [Default]}}\n",
        k, at.x, at.z);
  }
  MazeRun maze(extra);
  for (int i = 0; i < 5; ++i) maze.run->step();
  for (auto _ : state) maze.run->step();
  state.counters["sensors"] = 50;
}
BENCHMARK(SightPassesOfFiftySensors)->Unit(benchmark::kMicrosecond);

// One ear with 100 players' voices in its volume: a pass asks one a frame.
void HearingPassesOverAHundredProviders(benchmark::State& state) {
  std::string extra = "  - name: Ear\n    layer: \"Ignore Raycast\"\n    position: [0, 0, 0]\n    components:\n"
                      "      - {type: SphereCollider, isTrigger: true, radius: 30}\n"
                      "      - {type: AudioSensor, threshold: 1}\n";
  for (int k = 0; k < 100; ++k) {
    hf::Vec3 at = MazeRun::cell(14 + k % 12, 14 + k / 12);
    extra += fmt::format(
        "  - name: Voice{}\n    position: [{}, 0, {}]\n    components:\n"
        "      - {{type: CharacterController, radius: 0.3, height: 1.8, center: [0, 0.9, 0]}}\n"
        "      - {{type: PlayerAudioSensorDataProvider}}\n",
        k, at.x, at.z);
  }
  MazeRun maze(extra);
  for (auto _ : state) maze.run->step();
}
BENCHMARK(HearingPassesOverAHundredProviders)->Unit(benchmark::kMicrosecond);

// N monsters patrolling routes of their own about the maze while the prey moves from cell to
// cell among them, so that some patrol and some chase. 600 frames a pass.
void MonstersPatrollingAndChasing(benchmark::State& state) {
  int monsters = static_cast<int>(state.range(0));
  std::mt19937 rng(9);
  auto near_middle = [&] { return MazeRun::cell(static_cast<int>(rng() % 40), static_cast<int>(rng() % 40)); };
  std::string extra = prey(MazeRun::cell(20, 20));
  for (int k = 0; k < monsters; ++k) {
    hf::Vec3 start = near_middle();
    extra += fmt::format("  - name: Route{}\n    children:\n", k);
    for (char w : std::string("ABC")) {
      hf::Vec3 p = near_middle();
      extra += fmt::format("      - {{name: {}, position: [{}, 0, {}], components: [{{type: Waypoint}}]}}\n", w, p.x, p.z);
    }
    extra += fmt::format(
        "  - prefab: prefabs/monster.prefab\n    name: M{}\n    position: [{}, 0, {}]\n    overrides:\n"
        "      \"#MonsterAI\": {{movementType: Circular, minPatroolDelay: 0.2, maxPatroolDelay: 0.5, "
        "localWaypoints: [Route{}/A, Route{}/B, Route{}/C]}}\n",
        k, start.x, start.z, k, k, k);
  }
  MazeRun maze(extra);
  hf::GameObject* prey_body = maze.run->engine().scene().find_path("Prey");
  double ms = 0;
  long frames = 0;
  for (auto _ : state) {
    for (int f = 0; f < 600; ++f) {
      if (f % 120 == 0) prey_body->transform().set_position(near_middle());
      double t0 = thread_ms();
      maze.run->step();
      ms += thread_ms() - t0;
      ++frames;
    }
  }
  state.counters["ms_per_frame"] = ms / static_cast<double>(frames);
  state.counters["us_per_monster"] = 1000 * ms / static_cast<double>(frames) / monsters;
}
BENCHMARK(MonstersPatrollingAndChasing)->Arg(10)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
