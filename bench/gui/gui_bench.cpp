// What the GUI costs a frame: laying out and drawing labels once their glyphs are cached,
// and sorting a full screen list into batches.
#include <benchmark/benchmark.h>

#include "engine/gui/gui.h"

namespace {

const char* kSafeHelp =
    "Move the stethoscope (Swipe right side of the screen) while turning the dial (Swipe left "
    "side of the screen) until you find the spot with the highest click sound. Then turn the "
    "dial either left or right until you hear a louder click, then turn the other way until "
    "you hear another click, and so on until the sequence is complete and the safe is unlocked.";

void BM_WrappedLabel(benchmark::State& state) {
  hf::DrawList2D list;
  for (auto _ : state) {
    // Starts each iteration from an empty list, so one iteration's quads are not carried into the
    // next.
    list.clear();
    hf::gui::begin_pass(list, {});
    hf::gui::label({0, 620, 1280, 100}, kSafeHelp);
    hf::gui::end_pass();
    benchmark::DoNotOptimize(list.quad_count());
  }
}
BENCHMARK(BM_WrappedLabel);

void BM_RussianHintBox(benchmark::State& state) {
  hf::DrawList2D list;
  for (auto _ : state) {
    list.clear();
    hf::gui::begin_pass(list, {});
    // Unlike the help text, this one has a bold tag, Cyrillic letters and a line break at its end.
    hf::gui::box({340, 100, 500, 100}, "<b>Е - ДЕЙСТВИЕ</b>\n");
    hf::gui::end_pass();
    benchmark::DoNotOptimize(list.quad_count());
  }
}
BENCHMARK(BM_RussianHintBox);

void BM_Batches(benchmark::State& state) {
  hf::DrawList2D list;
  for (int i = 0; i < state.range(0); ++i) {
    // Depths run -1000, 0, 0, -1000 and so on, so neighbours in adding order often differ in
    // depth; of 1000 rectangles, 334 lie at -1000.
    list.set_depth(i % 3 == 0 ? -1000 : 0);
    list.add_rect({float(i % 100), float(i / 100), 8, 8}, hf::Color::white());
  }
  // The list is filled once before the loop, so only the batching is timed.
  for (auto _ : state) benchmark::DoNotOptimize(list.batches());
}
BENCHMARK(BM_Batches)->Arg(1000)->Arg(10000);

}  // namespace
