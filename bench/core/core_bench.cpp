// The engine core's hot paths: a frame of a busy scene, messages by name, scene loading.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/core/messages.h"
#include "engine/core/registry.h"
#include "engine/core/scene_builder.h"

namespace {

struct Busy : hf::Component {
  int ticks = 0;
  float value = 0;
  void on_frame() override { ++ticks; }
  void on_start() override { start_sequence(pulse()); }
  hf::Sequence pulse() {
    for (;;) co_await hf::wait(0.25);
  }
  void Poke(float v) { value += v; }
  static void describe(hf::Describe<Busy>& d) {
    d.field("value", &Busy::value);
    d.op("Poke", &Busy::Poke);
  }
};
HF_COMPONENT(Busy, "Busy")

struct Pointer : hf::Component {
  hf::Ref<hf::GameObject> target;
  static void describe(hf::Describe<Pointer>& d) { d.field("target", &Pointer::target); }
};
HF_COMPONENT(Pointer, "Pointer")

// Scenery: data and no per-frame hook, like most of a level.
struct Still : hf::Component {
  float value = 0;
  static void describe(hf::Describe<Still>& d) { d.field("value", &Still::value); }
};
HF_COMPONENT(Still, "Still")

// `objects` objects in a row; every `busy_every`-th is Busy, the rest Still.
std::string scene_text(int objects, int busy_every = 1) {
  std::string s = "objects:\n";
  for (int i = 0; i < objects; ++i)
    s += fmt::format("  - name: O{}\n    position: [{}, 0, 0]\n    components: [{{type: {}, value: {}}}]\n", i,
                     i, i % busy_every == 0 ? "Busy" : "Still", i);
  return s;
}

void run_frames(benchmark::State& state, const std::string& text, int objects) {
  hf::Engine engine;
  std::vector<hf::SceneError> errors;
  engine.start_scene(hf::build_scene_text(text, "bench", errors));
  if (!errors.empty()) state.SkipWithError(errors.front().text().c_str());
  engine.step_frame();
  for (auto _ : state) engine.step_frame();
  state.SetItemsProcessed(state.iterations() * objects);
}

// Every object has an on_frame and a running sequence; the cost should grow linearly.
void FrameWithBusyObjects(benchmark::State& state) {
  int objects = static_cast<int>(state.range(0));
  run_frames(state, scene_text(objects), objects);
}
BENCHMARK(FrameWithBusyObjects)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// 100 of 10,000 objects have an on_frame and nothing is rendered: the cost should follow the
// 100, not the 10,000.
void FrameWith100BusyAmong10000Objects(benchmark::State& state) {
  run_frames(state, scene_text(10000, 100), 10000);
}
BENCHMARK(FrameWith100BusyAmong10000Objects)->Unit(benchmark::kMicrosecond);

void MessageByName(benchmark::State& state) {
  hf::Engine engine;
  std::vector<hf::SceneError> errors;
  engine.start_scene(hf::build_scene_text(scene_text(1), "bench", errors));
  hf::GameObject& target = *engine.scene().find_path("O0");
  for (auto _ : state) hf::send_message(target, "Poke", 1.0f);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(MessageByName);

void Load5000ObjectScene(benchmark::State& state) {
  std::string text = scene_text(5000);
  for (auto _ : state) {
    hf::Engine engine;
    std::vector<hf::SceneError> errors;
    engine.start_scene(hf::build_scene_text(text, "bench", errors));
    benchmark::DoNotOptimize(engine.scene().roots().size());
  }
}
BENCHMARK(Load5000ObjectScene)->Unit(benchmark::kMillisecond);

// Each object points at its neighbour, or at nothing: the difference is the cost of
// resolving references, which should stay a small share of the load.
std::string linked_scene_text(int objects, bool with_references) {
  std::string s = "objects:\n";
  for (int i = 0; i < objects; ++i)
    s += with_references
             ? fmt::format("  - name: O{}\n    components: [{{type: Pointer, target: O{}}}]\n", i,
                           (i + 1) % objects)
             : fmt::format("  - name: O{}\n    components: [{{type: Pointer}}]\n", i);
  return s;
}

void Load16000Objects(benchmark::State& state) {
  std::string text = linked_scene_text(16000, state.range(0) != 0);
  for (auto _ : state) {
    hf::Engine engine;
    std::vector<hf::SceneError> errors;
    engine.start_scene(hf::build_scene_text(text, "bench", errors));
    if (!errors.empty()) state.SkipWithError(errors[0].text().c_str());
    benchmark::DoNotOptimize(engine.scene().roots().size());
  }
}
BENCHMARK(Load16000Objects)->ArgName("references")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
