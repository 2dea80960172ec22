// A writer killed at any moment must leave a file that reads back whole, holding values it
// really wrote. The writer runs in a forked child that the test kills with SIGKILL at seeded
// random moments. CTest runs a few hundred rounds; scripts/killtest runs as many as it is
// asked (HUSHFALL_KILL_ROUNDS, and HUSHFALL_KILL_SEED for other moments).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/pref_store.h"
#include "support/temp_folder.h"

namespace hf {
namespace {

// Each write is a large file (a save with thousands of keys, some 100 KB), so kills land
// inside writes and not only between them.
constexpr int kFillKeys = 4000;

// Never returns: "Counter" only grows, and every other key is derived from it in each write.
// Tells `ready` once its first write is on disk, so every round makes progress however busy
// the machine is.
[[noreturn]] void keep_writing(const std::filesystem::path& path, int ready) {
  PrefStore store(path);
  for (int n = store.get_int("Counter") + 1;; ++n) {
    store.set_int("Counter", n);
    store.set_float("Half", n / 2.0f);
    for (int k = 0; k < kFillKeys; ++k) store.set_int("Fill" + std::to_string(k), n + k);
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

int from_environment(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::atoi(value) : fallback;
}

// Every key of the file belongs to the state its counter names: one complete write.
void expect_one_whole_state(const PrefStore& store, int counter, int round) {
  ASSERT_EQ(store.get_float("Half"), counter / 2.0f) << "round " << round;
  for (int k = 0; k < kFillKeys; ++k)
    ASSERT_EQ(store.get_int("Fill" + std::to_string(k)), counter + k) << "round " << round << ", key " << k;
}

TEST(PrefStoreDurability, AKilledWriterAlwaysLeavesAWholeFile) {
  test::TempFolder dir;
  auto path = dir / "prefs.json";
  const int rounds = from_environment("HUSHFALL_KILL_ROUNDS", 300);
  std::mt19937 rng(from_environment("HUSHFALL_KILL_SEED", 20240611));
  std::uniform_int_distribution<int> delay_us(0, 8000);
  int last_counter = 0;
  for (int round = 0; round < rounds; ++round) {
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
    expect_one_whole_state(store, counter, round);
    last_counter = counter;
  }
  std::printf("killed the writer %d times; every file read back whole (the last of %d writes)\n", rounds,
              last_counter);
  // Temporary files of interrupted writes are cleared when the store is opened: the file and
  // its lock are all that is left.
  std::vector<std::string> files;
  for (auto& entry : std::filesystem::directory_iterator(dir.path())) files.push_back(entry.path().filename());
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"prefs.json", "prefs.json.lock"}));
}

}  // namespace
}  // namespace hf
