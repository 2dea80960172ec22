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

std::string scene_text(int objects) {
  std::string s = "objects:\n";
  for (int i = 0; i < objects; ++i)
    s += fmt::format("  - name: O{}\n    position: [{}, 0, 0]\n    components: [{{type: Busy, value: {}}}]\n", i, i, i);
  return s;
}

void FrameWith10000BusyObjects(benchmark::State& state) {
  hf::Engine engine;
  std::vector<hf::SceneError> errors;
  engine.start_scene(hf::build_scene_text(scene_text(10000), "bench", errors));
  engine.step_frame();
  for (auto _ : state) engine.step_frame();
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(FrameWith10000BusyObjects)->Unit(benchmark::kMillisecond);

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
