// Physics queries and steps in a level-sized world: what a query or a step costs when little
// or nothing has moved since the last one.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_builder.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_system.h"

namespace {

constexpr int kColliders = 5000;

// A field of crates 2 m apart, 100 to a row, with one loose crate above one of them.
std::string level_text(bool with_body) {
  std::string s = "objects:\n";
  for (int i = 0; i < kColliders; ++i)
    s += fmt::format("  - name: C{}\n    position: [{}, 0, {}]\n    components: [{{type: BoxCollider}}]\n", i,
                     (i % 100) * 2, (i / 100) * 2);
  if (with_body)
    s += "  - name: Loose\n    position: [2, 3, 2]\n"
         "    components: [{type: BoxCollider}, {type: Rigidbody}]\n";
  return s;
}

struct Level {
  explicit Level(bool with_body = false) {
    std::vector<hf::SceneError> errors;
    auto scene = hf::build_scene_text(level_text(with_body), "bench", errors);
    if (!errors.empty()) throw std::runtime_error(errors.front().text());
    engine.start_scene(std::move(scene));
    engine.step_frame();
  }
  hf::Engine engine;
};

// A glance down onto a crate: the ray meets one crate's bounds, as a gaze or a footstep ray does.
void RayCastAmong5000StaticColliders(benchmark::State& state) {
  Level level;
  for (auto _ : state) benchmark::DoNotOptimize(hf::raycast({0, 3, 0}, {0, -1, 0}, 10));
}
BENCHMARK(RayCastAmong5000StaticColliders);

// Along the second row from outside the field: Bullet tests the ray against each of the 100
// crates whose bounds it crosses before it keeps the nearest hit.
void RayCastAlongARowOf100Colliders(benchmark::State& state) {
  Level level;
  for (auto _ : state) benchmark::DoNotOptimize(hf::raycast({-5, 0, 2}, {1, 0, 0}, 500));
}
BENCHMARK(RayCastAlongARowOf100Colliders);

// A crate is moved between one ray cast and the next.
void RayCastAfterOneColliderMoved(benchmark::State& state) {
  Level level;
  hf::Transform& moving = level.engine.scene().find_path("C4999")->transform();
  float x = 0;
  for (auto _ : state) {
    x = x > 10 ? 0 : x + 0.01f;
    moving.set_position({198 + x, 0, 98});
    benchmark::DoNotOptimize(hf::raycast({0, 3, 0}, {0, -1, 0}, 10));
  }
}
BENCHMARK(RayCastAfterOneColliderMoved);

// A physics step with one loose crate among the static ones.
void PhysicsStepWithOneBodyAmong5000StaticColliders(benchmark::State& state) {
  Level level(true);
  hf::PhysicsSystem& physics = hf::PhysicsSystem::current();
  hf::Transform& loose = level.engine.scene().find_path("Loose")->transform();
  int steps = 0;
  for (auto _ : state) {
    // Put it back up now and then: it falls, lands and settles on the crate below.
    if (++steps % 50 == 0) loose.set_position({2, 3, 2});
    physics.physics_step(0.02);
  }
}
BENCHMARK(PhysicsStepWithOneBodyAmong5000StaticColliders);

// The first frame of a scene whose colliders all sit at one point (static boxes, triggers, or
// boxes with a body): Bullet's broadphase meets every pair of them once as they enter, and the
// pair filter keeps only pairs with a body in them.
void FirstFrameWithCollidersAtOnePoint(benchmark::State& state) {
  const char* kinds[] = {"{type: BoxCollider}", "{type: BoxCollider, isTrigger: true}",
                         "{type: BoxCollider}, {type: Rigidbody}"};
  std::string text = "objects:\n";
  for (int i = 0; i < state.range(0); ++i)
    text += fmt::format("  - {{name: C{}, components: [{}]}}\n", i, kinds[state.range(1)]);
  for (auto _ : state) {
    std::vector<hf::SceneError> errors;
    auto scene = hf::build_scene_text(text, "bench", errors);
    hf::Engine engine;
    engine.start_scene(std::move(scene));
    engine.step_frame();
  }
}
BENCHMARK(FirstFrameWithCollidersAtOnePoint)
    ->ArgsProduct({{1000, 4000, 16000, 48000}, {0}})
    ->ArgsProduct({{250, 500, 1000, 4000, 16000}, {1}})
    ->ArgsProduct({{250, 500, 1000}, {2}})
    ->ArgNames({"colliders", "kind"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
