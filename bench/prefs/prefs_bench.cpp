// What a preference write costs the frame that makes it: the store replaces its file with
// two fsyncs (the file, then its folder) on the game thread. Figures depend on the disk under
// the temporary folder; the slow-storage question is whether a write ever takes over 1 ms.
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

}  // namespace
