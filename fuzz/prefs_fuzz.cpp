// Preference documents, read from a file as the game reads its own: whatever a file holds,
// the store starts, and what it would write reads back to the same values.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/prefs/pref_store.h"
#include "fuzz_input.h"

namespace {
std::filesystem::path folder;

void write(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  hf::fuzz::set_up();
  folder = std::filesystem::temp_directory_path() / ("hushfall-fuzz-prefs-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::atexit([] { std::filesystem::remove_all(folder); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::filesystem::path file = folder / "prefs.json";
  write(file, hf::fuzz::text_of(data, size));
  std::string written;
  {
    hf::PrefStore store(file);
    written = store.to_json();
  }
  for (auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry);
  write(file, written);
  {
    hf::PrefStore again(file);
    if (again.to_json() != written) std::abort();
  }
  for (auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry);
  return 0;
}
