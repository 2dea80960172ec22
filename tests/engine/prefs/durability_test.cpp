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
#include "support/temp_folder.h"

namespace hf {
namespace {

// Never returns: "Counter" only grows and "Half" is always Counter / 2 in each write. Tells
// `ready` once its first write is on disk, so every round makes progress however busy the
// machine is.
[[noreturn]] void keep_writing(const std::filesystem::path& path, int ready) {
  PrefStore store(path);
  for (int n = store.get_int("Counter") + 1;; ++n) {
    store.set_int("Counter", n);
    store.set_float("Half", n / 2.0f);
    store.flush();
    if (ready >= 0) {
      char one = 1;
      (void)!::write(ready, &one, 1);
      ::close(ready);
      ready = -1;
    }
  }
}

// Kills the writer however the round ends, so a failed assertion leaves no writer behind.
struct Writer {
  pid_t pid;
  int kill_and_wait() {
    int status = 0;
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    pid = -1;
    return status;
  }
  ~Writer() {
    if (pid > 0) kill_and_wait();
  }
};

TEST(PrefStoreDurability, AKilledWriterAlwaysLeavesAWholeFile) {
  test::TempFolder dir;
  auto path = dir / "prefs.json";
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> delay_us(0, 4000);
  int last_counter = 0;
  for (int round = 0; round < 200; ++round) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ready[0]);
      keep_writing(path, ready[1]);
    }
    Writer writer{child};
    ::close(ready[1]);
    char one = 0;
    ASSERT_EQ(::read(ready[0], &one, 1), 1) << "the writer died before its first write in round " << round;
    ::close(ready[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(rng)));
    int status = writer.kill_and_wait();
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own in round " << round;

    LogCapture log;
    PrefStore store(path);
    ASSERT_EQ(log.count(LogLevel::error), 0) << "round " << round << ": " << log.lines()[0].text;
    int counter = store.get_int("Counter");
    ASSERT_GT(counter, last_counter) << "round " << round;
    ASSERT_EQ(store.get_float("Half"), counter / 2.0f) << "round " << round;
    last_counter = counter;
  }
  // Temporary files of interrupted writes are cleared when the store is opened.
  int files = 0;
  for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator(dir.path())) ++files;
  EXPECT_EQ(files, 1);
}

}  // namespace
}  // namespace hf
