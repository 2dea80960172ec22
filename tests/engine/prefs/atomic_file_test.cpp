// The disk refusing a write part-way (full, failing, a rename across file systems) must leave
// the old file as it was and no temporary file behind; the store says so once and tries again.
#include "engine/prefs/atomic_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>

#include "engine/core/log.h"
#include "engine/prefs/pref_store.h"
#include "support/temp_folder.h"

namespace hf {
namespace {

// Puts the real calls back however the test ends.
struct FailingCalls {
  FailingCalls() = default;
  ~FailingCalls() { file_calls() = default_file_calls(); }
};

int writes_left = 0;  // writes that go through before the fault

ssize_t write_then_enospc(int fd, const void* data, size_t size) {
  if (writes_left-- > 0) return ::write(fd, data, size / 2);  // a short write: the disk filled up
  errno = ENOSPC;
  return -1;
}
ssize_t write_eio(int, const void*, size_t) {
  errno = EIO;
  return -1;
}
ssize_t write_nothing(int, const void*, size_t) { return 0; }
int fsync_eio(int) {
  errno = EIO;
  return -1;
}
int rename_exdev(const char*, const char*) {
  errno = EXDEV;
  return -1;
}

struct Fault {
  const char* what;
  std::function<void(FileCalls&)> inject;
  const char* says;
};

const Fault faults[] = {
    {"a full disk", [](FileCalls& c) { writes_left = 0, c.write = write_then_enospc; }, "cannot write"},
    {"a disk that fills mid-file", [](FileCalls& c) { writes_left = 2, c.write = write_then_enospc; }, "cannot write"},
    {"a write that takes nothing", [](FileCalls& c) { c.write = write_nothing; }, "cannot write"},
    {"an I/O error writing", [](FileCalls& c) { c.write = write_eio; }, "cannot write"},
    {"an I/O error syncing", [](FileCalls& c) { c.fsync = fsync_eio; }, "cannot sync"},
    {"a rename across file systems", [](FileCalls& c) { c.rename = rename_exdev; }, "cannot rename"},
};

int files_in(const std::filesystem::path& folder) {
  int n = 0;
  for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator(folder)) ++n;
  return n;
}

TEST(AtomicFile, AFailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile) {
  for (auto& fault : faults) {
    test::TempFolder dir;
    auto path = dir / "prefs.json";
    test::write_text(path, "old");
    FailingCalls restore;
    fault.inject(file_calls());
    std::string error = write_file_atomically(path, std::string(100'000, 'n'));
    EXPECT_NE(error.find(fault.says), std::string::npos) << fault.what << ": " << error;
    EXPECT_EQ(test::read_text(path), "old") << fault.what;
    EXPECT_EQ(files_in(dir.path()), 1) << fault.what;
  }
}

TEST(AtomicFile, TheStoreReportsAFailedWriteOnceAndWritesWhenTheDiskRecovers) {
  for (auto& fault : faults) {
    test::TempFolder dir;
    auto path = dir / "prefs.json";
    { PrefStore(path).set_int("Level", 1); }
    PrefStore store(path);
    LogCapture log;
    {
      FailingCalls restore;
      fault.inject(file_calls());
      for (int frame = 0; frame < 3; ++frame) {
        store.set_int("Level", 2 + frame);
        EXPECT_FALSE(store.flush()) << fault.what;
      }
    }
    ASSERT_EQ(log.count(LogLevel::error), 1) << fault.what;
    EXPECT_TRUE(log.contains(LogLevel::error, path.string())) << log.lines()[0].text;
    EXPECT_TRUE(log.contains(LogLevel::error, fault.says)) << log.lines()[0].text;
    EXPECT_EQ(test::read_text(path), "{\"int\": {\"Level\": 1}, \"float\": {}}\n") << fault.what;
    EXPECT_TRUE(store.flush()) << fault.what;
    EXPECT_EQ(test::read_text(path), "{\"int\": {\"Level\": 4}, \"float\": {}}\n") << fault.what;
  }
}

// The same through the writer thread that an engine's frames hand their writes to.
TEST(AtomicFile, FramesReportAFailedWriteOnceAndTryAgainUntilTheDiskRecovers) {
  for (auto& fault : faults) {
    test::TempFolder dir;
    auto path = dir / "prefs.json";
    { PrefStore(path).set_int("Level", 1); }
    PrefStore store(path);
    LogCapture log;
    {
      FailingCalls restore;
      fault.inject(file_calls());
      for (int frame = 0; frame < 3; ++frame) {
        store.set_int("Level", 2 + frame);
        store.end_frame();
      }
      EXPECT_FALSE(store.flush()) << fault.what;  // waits for the writer, whose writes failed
    }
    ASSERT_EQ(log.count(LogLevel::error), 1) << fault.what;
    EXPECT_TRUE(log.contains(LogLevel::error, fault.says)) << log.lines()[0].text;
    EXPECT_EQ(test::read_text(path), "{\"int\": {\"Level\": 1}, \"float\": {}}\n") << fault.what;
    store.end_frame();  // the failed change is still to be written
    EXPECT_TRUE(store.flush()) << fault.what;
    EXPECT_EQ(test::read_text(path), "{\"int\": {\"Level\": 4}, \"float\": {}}\n") << fault.what;
  }
}

}  // namespace
}  // namespace hf
