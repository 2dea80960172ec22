// What a preference write costs: the store replaces its file with two fsyncs (the file, then
// its folder), and what a frame pays for one when the write goes to the store's writer thread.
// Figures depend on the disk under the temporary folder.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <filesystem>

#include "engine/prefs/pref_store.h"

namespace {

// A store of the size the game keeps (about sixty keys), one key changed and written each time.
void WriteOfAChangedStore(benchmark::State& state) {
  auto folder = std::filesystem::temp_directory_path() / "hushfall-bench-prefs-write";
  std::filesystem::create_directories(folder);
  {
    hf::PrefStore store(folder / "prefs.json");
    for (int i = 0; i < 60; ++i) store.set_int(fmt::format("Key{}", i), i);
    int n = 0;
    for (auto _ : state) {
      store.set_int("Level", ++n);
      if (!store.flush()) state.SkipWithError("the store did not write");
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(WriteOfAChangedStore)->Unit(benchmark::kMicrosecond);

// What the frame itself pays in a run: the store's end of frame hands the write to its writer
// thread (the last one is waited for outside the timing).
void FrameEndWithAChangedStore(benchmark::State& state) {
  auto folder = std::filesystem::temp_directory_path() / "hushfall-bench-prefs-frame";
  std::filesystem::create_directories(folder);
  {
    hf::PrefStore store(folder / "prefs.json");
    for (int i = 0; i < 60; ++i) store.set_int(fmt::format("Key{}", i), i);
    int n = 0;
    for (auto _ : state) {
      store.set_int("Level", ++n);
      store.end_frame();
    }
    if (!store.flush()) state.SkipWithError("the store did not write");
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(FrameEndWithAChangedStore)->Unit(benchmark::kMicrosecond);

}  // namespace
