// Navigation on the generated maze: the bake and a cache hit, a path query across the maze
// (median and 99th percentile), a mesh ray, and 100 agents steering for one frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>

#include "../support/maze.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_builder.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_baker.h"
#include "engine/nav/nav_mesh_store.h"
#include "engine/nav/navigation_system.h"

namespace {

namespace fs = std::filesystem;

// This thread's processor time, so a busy machine does not count against a query.
double thread_us() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// The maze as a running scene, built in full before a benchmark's timed loop starts. The seed is
// fixed, so every benchmark here gets the same walls.
struct MazeLevel {
  MazeLevel() : maze(7) {
    cache = fs::temp_directory_path() / "hushfall-bench-nav";
    setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    maze.write_obj((fs::temp_directory_path() / "hushfall-bench-maze.obj").string());
    hf::set_log_sink([](const hf::LogLine&) {});
    std::vector<hf::SceneError> errors;
    auto scene = hf::build_scene_text("objects:\n" + maze.objects(), "maze", errors);
    if (!errors.empty()) throw std::runtime_error(errors.front().text());
    // The engine takes ownership of the system; nav only borrows it and must not be used after the
    // engine is gone. It is added before the scene starts, so it is there for the scene's first
    // frame.
    nav = static_cast<hf::NavigationSystem*>(&engine.add_system(std::make_unique<hf::NavigationSystem>(cache)));
    engine.start_scene(std::move(scene));
    engine.step_frame();
  }
  ~MazeLevel() { hf::reset_log_sink(); }
  // Height 0 is the top of the floor box. Cell 0 has its centre at -48.75 and cell 39 at 48.75 on
  // either axis.
  static hf::Vec3 cell(int i, int j) { return {bench::Maze::centre(i), 0, bench::Maze::centre(j)}; }
  bench::Maze maze;
  fs::path cache;
  hf::Engine engine;
  hf::NavigationSystem* nav = nullptr;
};

void Bake(benchmark::State& state) {
  MazeLevel level;
  // Gathered once outside the loop, so the time covers the bake alone and not the walk over the
  // scene.
  hf::NavBakeInput input = hf::NavBakeInput::of(level.engine.scene());
  std::string error;
  size_t bytes = 0;
  for (auto _ : state) bytes = hf::bake_nav_mesh(input, error).size();
  state.counters["triangles_in"] = input.triangle_count();
  state.counters["tile_bytes"] = static_cast<double>(bytes);
  // Counted on the mesh the level itself holds, not on the bytes baked in the loop.
  state.counters["polygons"] = level.nav->mesh().polygon_count();
}
BENCHMARK(Bake)->Unit(benchmark::kMillisecond);

// The stamp taken from the scene and the mesh read from the cache, as a load does.
void CacheHit(benchmark::State& state) {
  MazeLevel level;
  for (auto _ : state) {
    auto loaded = hf::load_nav_mesh(level.engine.scene(), level.cache, false);
    // A mesh from any other source would pass off different work as a cache hit, so the run is
    // marked as failed.
    if (loaded.source != hf::NavMeshSource::cache) state.SkipWithError("not from the cache");
    benchmark::DoNotOptimize(loaded);
  }
}
BENCHMARK(CacheHit)->Unit(benchmark::kMillisecond);

// From one corner cell to the other, and between random far cells: each query timed, the
// median and the 99th percentile reported.
void PathAcrossTheMaze(benchmark::State& state) {
  MazeLevel level;
  const hf::NavMesh& mesh = level.nav->mesh();
  std::mt19937 rng(3);
  std::vector<double> us;
  long complete = 0, queries = 0, corners = 0;
  for (auto _ : state) {
    hf::Vec3 from = MazeLevel::cell(rng() % 4, rng() % 4);
    // Start cells are 0 to 3 and end cells 36 to 39 on both axes, so the two lie 33 to 39 cells
    // (82.5 to 97.5 m) apart along each.
    hf::Vec3 to = MazeLevel::cell(36 + rng() % 4, 36 + rng() % 4);
    double t0 = thread_us();
    hf::NavPath path = mesh.find_path(from, to);
    // The clock is read before push_back runs, so growing the vector does not count against the
    // query.
    us.push_back(thread_us() - t0);
    complete += path.status == hf::NavPathStatus::complete;
    corners += static_cast<long>(path.corners.size());
    ++queries;
  }
  std::sort(us.begin(), us.end());
  state.counters["median_us"] = us[us.size() / 2];
  // Both picks rely on the sort above and on at least one query. With 1000 queries the median is
  // entry 500 and the 99th percentile entry 990; with one query both are entry 0.
  state.counters["p99_us"] = us[std::min(us.size() - 1, us.size() * 99 / 100)];
  state.counters["complete"] = static_cast<double>(complete) / static_cast<double>(queries);
  state.counters["corners"] = static_cast<double>(corners) / static_cast<double>(queries);
  state.counters["polygons"] = mesh.polygon_count();
  state.SetLabel("target: median and p99 <= 100 us");
}
BENCHMARK(PathAcrossTheMaze)->Unit(benchmark::kMicrosecond);

void MeshRayAlongACorridor(benchmark::State& state) {
  MazeLevel level;
  const hf::NavMesh& mesh = level.nav->mesh();
  std::mt19937 rng(5);
  long hits = 0;
  for (auto _ : state) {
    hf::Vec3 from = MazeLevel::cell(rng() % 40, rng() % 40);
    // The ray runs 10 m along +X, four cells. From columns 36 to 39 its end lies beyond the maze's
    // edge at 50.
    hf::NavRayHit hit = mesh.raycast(from, from + hf::Vec3{10, 0, 0});
    hits += hit.hit;
  }
  // The counter is divided by the number of iterations: 30 hits in 40 rays are reported as 0.75.
  state.counters["hit_share"] = benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kAvgIterations);
}
BENCHMARK(MeshRayAlongACorridor)->Unit(benchmark::kMicrosecond);

// 100 agents, each walking to a random cell; one frame of their steering.
void HundredAgentsSteerForAFrame(benchmark::State& state) {
  MazeLevel level;
  std::mt19937 rng(11);
  std::vector<hf::NavMeshAgent*> agents;
  for (int k = 0; k < 100; ++k) {
    hf::GameObject& o = level.engine.create_object(fmt::format("Agent{}", k));
    o.transform().set_position(MazeLevel::cell(rng() % 40, rng() % 40));
    agents.push_back(&o.add_component<hf::NavMeshAgent>());
  }
  // Gives a new random cell only to agents that have no path; the others keep walking to the one
  // they have.
  auto retarget = [&] {
    for (auto* a : agents)
      if (!a->has_path()) a->set_destination(MazeLevel::cell(rng() % 40, rng() % 40));
  };
  retarget();
  long frames = 0;
  for (auto _ : state) {
    // Calls the navigation system directly instead of stepping the engine, so the rest of a frame
    // stays out of the figure.
    level.nav->after_update();
    // New destinations are handed out every 60th frame with the clock stopped, so setting them is
    // not timed. An agent whose path ends at frame 61 gets its next one at frame 120.
    if (++frames % 60 == 0) {
      state.PauseTiming();
      retarget();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(HundredAgentsSteerForAFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
