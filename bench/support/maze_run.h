#pragma once
// A headless run of the game's runtime on the seeded maze, for the benchmarks of what walks
// it (monsters, the NPC kit): the maze's walls with extra scene text, the cell centres, this
// thread's processor time, and a player body only the benchmark moves.
#include <fmt/format.h>

#include <ctime>
#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_builder.h"
#include "engine/core/transform.h"
#include "engine/runtime/runtime.h"
#include "maze.h"

namespace bench {

namespace fs = std::filesystem;

// This thread's processor time: what a frame costs on one core, whatever else the machine runs.
inline double thread_ms() {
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
inline std::string prey(hf::Vec3 at) {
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

// A monster of the game patrolling a route of three points of its own, named M<k>.
inline std::string patrolling_monster(int k, hf::Vec3 start, const hf::Vec3 (&route)[3]) {
  std::string text = fmt::format("  - name: Route{}\n    children:\n", k);
  const char* names[] = {"A", "B", "C"};
  for (int w = 0; w < 3; ++w)
    text += fmt::format("      - {{name: {}, position: [{}, 0, {}], components: [{{type: Waypoint}}]}}\n", names[w],
                        route[w].x, route[w].z);
  text += fmt::format(
      "  - prefab: prefabs/monster.prefab\n    name: M{}\n    position: [{}, 0, {}]\n    overrides:\n"
      "      \"#MonsterAI\": {{movementType: Circular, minPatroolDelay: 0.2, maxPatroolDelay: 0.5, "
      "localWaypoints: [Route{}/A, Route{}/B, Route{}/C]}}\n",
      k, start.x, start.z, k, k, k);
  return text;
}

// Cells of the maze's middle 40 x 40 drawn from a seeded generator, so every run places and
// moves things alike.
struct MazeCells {
  explicit MazeCells(unsigned seed) : rng(seed) {}
  hf::Vec3 operator()() { return MazeRun::cell(static_cast<int>(rng() % 40), static_cast<int>(rng() % 40)); }
  std::mt19937 rng;
};

// `count` monsters, each starting in a cell and patrolling three cells of its own.
inline std::string patrolling_monsters(int count, MazeCells& cells) {
  std::string text;
  for (int k = 0; k < count; ++k) {
    hf::Vec3 start = cells();
    hf::Vec3 route[3] = {cells(), cells(), cells()};
    text += patrolling_monster(k, start, route);
  }
  return text;
}

// Runs `frames` frames with the prey moved to another cell every two seconds, so the walkers
// keep losing and finding it; returns what the frames cost this thread, in ms.
inline double chase_frames_ms(MazeRun& maze, MazeCells& cells, int frames) {
  hf::GameObject* prey_body = maze.run->engine().scene().find_path("Prey");
  double ms = 0;
  for (int f = 0; f < frames; ++f) {
    if (f % 120 == 0) prey_body->transform().set_position(cells());
    double t0 = thread_ms();
    maze.run->step();
    ms += thread_ms() - t0;
  }
  return ms;
}

}  // namespace bench
