// A writer killed at any moment must leave a file that reads back whole, holding values it
// really wrote. The writer runs in a forked child that the test kills with SIGKILL at seeded
// random moments.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/core/log.h"
#include "engine/prefs/pref_store.h"
#include "temp_folder.h"

namespace hf {
namespace {

// Never returns: "Counter" only grows and "Half" is always Counter / 2 in each write.
[[noreturn]] void keep_writing(const std::filesystem::path& path) {
  PrefStore store(path);
  for (int n = store.get_int("Counter") + 1;; ++n) {
    store.set_int("Counter", n);
    store.set_float("Half", n / 2.0f);
    store.flush();
  }
}

TEST(PrefStoreDurability, AKilledWriterAlwaysLeavesAWholeFile) {
  test::TempFolder dir;
  auto path = dir / "prefs.json";
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> delay_us(0, 4000);
  int last_counter = 0;
  for (int round = 0; round < 200; ++round) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) keep_writing(path);
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(rng)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own in round " << round;

    LogCapture log;
    PrefStore store(path);
    ASSERT_EQ(log.count(LogLevel::error), 0) << "round " << round << ": " << log.lines()[0].text;
    int counter = store.get_int("Counter");
    ASSERT_GE(counter, last_counter) << "round " << round;
    ASSERT_EQ(store.get_float("Half"), counter / 2.0f) << "round " << round;
    last_counter = counter;
  }
  EXPECT_GT(last_counter, 200);
  // Temporary files of interrupted writes are cleared when the store is opened.
  int files = 0;
  for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator(dir.path())) ++files;
  EXPECT_EQ(files, 1);
}

}  // namespace
}  // namespace hf
