// The scheduler: a frame with many sequences waiting, of which few are due, the frames in
// which thousands of objects start their sequences and go with them, and a frame with many
// delayed calls pending.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <time.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/registry.h"
#include "engine/core/scene_builder.h"

namespace {

// Starts `count` sequences that wait a second at a time, their phases spread over the frames
// of a second, so that about a sixtieth of them is due in any one frame.
struct Waiters : hf::Component {
  int count = 0;
  void on_start() override {
    for (int i = 0; i < count; ++i) start_sequence(tick((i % 60) / 60.0));
  }
  hf::Sequence tick(double phase) {
    co_await hf::wait(phase);
    for (;;) co_await hf::wait(1.0);
  }
  static void describe(hf::Describe<Waiters>& d) { d.field("count", &Waiters::count); }
};
HF_COMPONENT(Waiters, "Waiters")

// One sequence that waits longer than the benchmark runs.
struct Sleeper : hf::Component {
  void on_start() override { start_sequence(sleep()); }
  hf::Sequence sleep() { co_await hf::wait(1000.0); }
  static void describe(hf::Describe<Sleeper>&) {}
};
HF_COMPONENT(Sleeper, "Sleeper")

std::unique_ptr<hf::Scene> build(const std::string& text, benchmark::State& state) {
  std::vector<hf::SceneError> errors;
  auto scene = hf::build_scene_text(text, "bench", errors);
  if (!errors.empty()) state.SkipWithError(errors.front().text().c_str());
  return scene;
}

void FrameWithWaitingSequences(benchmark::State& state) {
  int count = static_cast<int>(state.range(0));
  hf::Engine engine;
  engine.start_scene(build(fmt::format("objects:\n  - name: W\n    components: [{{type: Waiters, count: {}}}]\n",
                                       count),
                           state));
  engine.step_frame();
  for (auto _ : state) engine.step_frame();
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(FrameWithWaitingSequences)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

std::string sleepers_text(int objects) {
  std::string s = "objects:\n";
  for (int i = 0; i < objects; ++i) s += fmt::format("  - name: S{}\n    components: [{{type: Sleeper}}]\n", i);
  return s;
}

// This thread's processor time, so a busy machine does not count against the work timed.
double thread_seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

double seconds_of(auto&& work) {
  double begin = thread_seconds();
  work();
  return thread_seconds() - begin;
}

// The first frame of a scene whose every object starts a sequence (timed), or the scene's end
// with all of them still waiting.
void SequencesOf20000Objects(benchmark::State& state, bool teardown) {
  std::string text = sleepers_text(20000);
  for (auto _ : state) {
    hf::Engine engine;
    engine.start_scene(build(text, state));
    double first_frame = seconds_of([&] { engine.step_frame(); });
    double end = seconds_of([&] { engine.start_scene(std::unique_ptr<hf::Scene>{}); });
    state.SetIterationTime(teardown ? end : first_frame);
  }
}
void StartSequencesOf20000Objects(benchmark::State& state) { SequencesOf20000Objects(state, false); }
void TearDown20000ObjectsWithSequences(benchmark::State& state) { SequencesOf20000Objects(state, true); }
BENCHMARK(StartSequencesOf20000Objects)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(TearDown20000ObjectsWithSequences)->UseManualTime()->Unit(benchmark::kMillisecond);


// Delayed calls: `count` of them waiting, their times spread over a minute, so that a frame
// has about one in 3,600 due (and each one fired asks for the next a minute on).
struct Caller : hf::Component {
  int count = 0;
  int fired = 0;
  void on_start() override {
    for (int i = 0; i < count; ++i) call_later("Fire", 60.0 * (i + 1) / count);
  }
  void Fire() {
    ++fired;
    call_later("Fire", 60.0);
  }
  static void describe(hf::Describe<Caller>& d) {
    d.field("count", &Caller::count);
    d.op("Fire", &Caller::Fire);
  }
};
HF_COMPONENT(Caller, "Caller")

void FrameWithPendingDelayedCalls(benchmark::State& state) {
  int count = static_cast<int>(state.range(0));
  hf::Engine engine;
  engine.start_scene(build(fmt::format("objects:\n  - name: C\n    components: [{{type: Caller, count: {}}}]\n", count),
                           state));
  engine.step_frame();
  for (auto _ : state) engine.step_frame();
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(FrameWithPendingDelayedCalls)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
