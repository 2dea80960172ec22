// Physics queries and steps in a level-sized world: what a query or a step costs when little
// or nothing has moved since the last one.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_builder.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_system.h"

namespace {

// Heap allocations made through operator new in this program (counted for the reports).
std::atomic<long> allocations{0};

}  // namespace

// Out of line, so the compiler never sees free() meet a pointer from operator new.
[[gnu::noinline]] void* operator new(std::size_t n) {
  ++allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int kColliders = 5000;

// Hears every step a body stays in its volume.
struct StayCounter : hf::Component {
  long stays = 0;
  void on_trigger_stay(hf::Collider&) override { ++stays; }
};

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

// 20 volumes with 5 still bodies inside each, every one of them listening to its stays: a step
// of reports (200 stays told), and the heap allocations a step makes once it has run a while.
void PhysicsStepWithBodiesStayingInVolumes(benchmark::State& state) {
  std::string text = "objects:\n";
  for (int v = 0; v < 20; ++v) {
    text += fmt::format("  - {{name: V{}, position: [{}, 0, 0], components: [{{type: SphereCollider, isTrigger: "
                        "true, radius: 1.5}}, {{type: StayCounter}}]}}\n",
                        v, v * 10);
    for (int b = 0; b < 5; ++b)
      text += fmt::format("  - {{name: B{}_{}, position: [{}, 0, {}], components: [{{type: SphereCollider, radius: "
                          "0.2}}, {{type: Rigidbody, isKinematic: true}}, {{type: StayCounter}}]}}\n",
                          v, b, v * 10 + b * 0.4 - 0.8, 0.3 * b - 0.6);
  }
  std::vector<hf::SceneError> errors;
  auto scene = hf::build_scene_text(text, "bench", errors);
  if (!errors.empty()) throw std::runtime_error(errors.front().text());
  hf::Engine engine;
  engine.start_scene(std::move(scene));
  engine.step_frame();
  hf::PhysicsSystem& physics = hf::PhysicsSystem::current();
  for (int i = 0; i < 10; ++i) physics.physics_step(0.02);
  long before = allocations;
  long steps = 0;
  for (auto _ : state) {
    physics.physics_step(0.02);
    ++steps;
  }
  state.counters["allocations_per_step"] = static_cast<double>(allocations - before) / static_cast<double>(steps);
  long heard = 0;
  for (StayCounter* c : engine.find_all<StayCounter>()) heard += c->stays;
  state.counters["stays_per_step"] = static_cast<double>(heard) / static_cast<double>(steps + 10);
}
BENCHMARK(PhysicsStepWithBodiesStayingInVolumes);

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

HF_COMPONENT(StayCounter, "StayCounter")
