/*
 * Pins down how a preference store behaves from memory to disk and back: typed reads and writes,
 * the exact text written, and what happens to files it cannot use. Values are set in memory and
 * reach disk at a frame's end, on a flush or when the store is destroyed, so many tests close one
 * store in an inner scope and open a second on the same path to see what was saved. That scope
 * matters: the first store to open a path holds it, and a store opened beside it only reads and
 * logs a warning. Log captures are opened just before the step whose reports are counted.
 */
#include "engine/prefs/pref_store.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "support/temp_folder.h"

namespace hf {
namespace {

using test::read_text;
using test::TempFolder;
using test::write_text;

TEST(PrefStore, ReadsWritesAndDeletesIntsAndFloats) {
  // Built without a path, the store has no file and lives in memory only.
  PrefStore store;
  EXPECT_EQ(store.get_int("Level"), 0);  // absent keys read 0
  EXPECT_EQ(store.get_float("Time"), 0.0f);
  EXPECT_FALSE(store.has_key("Level"));

  store.set_int("Level", 3);
  store.set_float("Time", 12.5f);
  EXPECT_EQ(store.get_int("Level"), 3);
  EXPECT_EQ(store.get_float("Time"), 12.5f);
  EXPECT_TRUE(store.has_key("Level"));
  EXPECT_FALSE(store.has_key("level"));  // keys are case-sensitive
  EXPECT_EQ(store.get_int("level"), 0);

  // A key read as the other type reads 0; writing the other type replaces it.
  EXPECT_EQ(store.get_float("Level"), 0.0f);
  EXPECT_EQ(store.get_int("Time"), 0);
  // A key has one type at a time: after this the int 3 is gone, so get_int falls back to 0 as for
  // an absent key.
  store.set_float("Level", 2.5f);
  EXPECT_EQ(store.get_int("Level"), 0);
  EXPECT_EQ(store.get_float("Level"), 2.5f);

  store.delete_key("Level");
  // Deleting a key that was never set is allowed and changes nothing.
  store.delete_key("Missing");
  EXPECT_FALSE(store.has_key("Level"));
  EXPECT_EQ(store.get_float("Level"), 0.0f);
  EXPECT_TRUE(store.flush());  // nothing to write for a store in memory
}

TEST(PrefStore, RefusesFloatsTheFileCannotHold) {
  PrefStore store;
  // A valid value goes in first, so the check below can tell a refused write, which leaves 4, from
  // one that clears the key or stores something else.
  store.set_float("Time", 4);
  LogCapture log;
  store.set_float("Time", std::numeric_limits<float>::infinity());
  EXPECT_EQ(store.get_float("Time"), 4.0f);
  EXPECT_TRUE(log.contains(LogLevel::error, "\"Time\""));
}

TEST(PrefStore, WritesTheFileAtTheEndOfAFrameWithChangesAndReadsItBack) {
  TempFolder dir;
  auto path = dir / "prefs.json";
  {
    PrefStore store(path);
    store.set_int("Level", 3);
    store.set_float("Time", 12.5f);
    store.set_float("BatteryCharge", 0.1f);
    // Setters touch memory only; nothing reaches the disk before the frame ends.
    EXPECT_FALSE(std::filesystem::exists(path));
    store.end_of_frame();
    // The text is compared byte for byte, so the format is fixed: the int section first, keys in
    // sorted order (BatteryCharge was set last but comes before Time), and 0.1f in its short form,
    // not as 0.100000001.
    EXPECT_EQ(read_text(path), "{\"int\": {\"Level\": 3}, \"float\": {\"BatteryCharge\": 0.1, \"Time\": 12.5}}\n");

    // A frame without changes leaves the disk alone; the next change writes again.
    std::filesystem::remove(path);
    // Level is already 3, so setting it again is not a change. With the file removed beforehand,
    // any needless write would show up as the file coming back.
    store.set_int("Level", 3);
    store.end_of_frame();
    EXPECT_FALSE(std::filesystem::exists(path));
    // A deletion counts as a change, so the flush has something to write and the file returns.
    store.delete_key("Time");
    EXPECT_TRUE(store.flush());
    EXPECT_TRUE(std::filesystem::exists(path));
  }
  // The first store has closed by now, so this one reads what was left on disk and not a file
  // still in use.
  PrefStore again(path);
  EXPECT_EQ(again.get_int("Level"), 3);
  EXPECT_EQ(again.get_float("BatteryCharge"), 0.1f);
  EXPECT_FALSE(again.has_key("Time"));
  // Loading values from the file does not mark them as changes; otherwise merely opening the store
  // would cause a write.
  EXPECT_FALSE(again.has_unsaved_changes());
}

TEST(PrefStore, WritesPendingChangesWhenItGoesAway) {
  TempFolder dir;
  auto path = dir / "prefs.json";
  { PrefStore(path).set_int("CON", 1); }
  // The store in the line above is a temporary destroyed at the end of its statement, with no
  // flush or frame end, so the value can only have been saved by its destructor.
  EXPECT_EQ(PrefStore(path).get_int("CON"), 1);
}

TEST(PrefStore, WorksUnderAFolderWithACyrillicName) {
  TempFolder dir;
  auto path = dir / "Пользователь" / "настройки" / "prefs.json";  // created on the first write
  {
    PrefStore store(path);
    store.set_int("NewLeng", 1);
    ASSERT_TRUE(store.flush());
  }
  EXPECT_EQ(PrefStore(path).get_int("NewLeng"), 1);
}

TEST(PrefStore, DefaultPathFollowsTheConfigHome) {
  const char* saved = std::getenv("XDG_CONFIG_HOME");
  // The value is copied because the pointer from getenv may no longer be valid once setenv changes
  // the variable.
  std::string saved_value = saved ? saved : "";
  ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
  EXPECT_EQ(PrefStore::default_path(), "/cfg/hushfall/prefs.json");
  ::unsetenv("XDG_CONFIG_HOME");
  ::setenv("HOME", "/home/пётр", 1);
  // Without XDG_CONFIG_HOME the path falls back to .config under HOME, and the non-ASCII name must
  // come through unchanged.
  EXPECT_EQ(PrefStore::default_path(), "/home/пётр/.config/hushfall/prefs.json");
  if (saved) ::setenv("XDG_CONFIG_HOME", saved_value.c_str(), 1);
}

TEST(PrefStore, ComponentsReachTheRunningGamesStore) {
  // Taken before a game store is set, so the address can be compared later to show that clearing
  // the current store brings back the same object.
  PrefStore& fallback = prefs();
  PrefStore game;
  set_current_prefs(&game);
  prefs().set_int("RUN", 1);
  EXPECT_EQ(game.get_int("RUN"), 1);
  set_current_prefs(nullptr);
  EXPECT_EQ(&prefs(), &fallback);
  // The write went to the game's store alone; the fallback never saw the key.
  EXPECT_EQ(prefs().get_int("RUN"), 0);
}

// `what` becomes part of the test's name and `content` is written to the preference file as it
// stands.
struct DamagedCase {
  const char* what;
  const char* content;
};

class DamagedFile : public ::testing::TestWithParam<DamagedCase> {};

// Follows a damaged file through two runs: the first moves it aside, starts empty and saves a new
// value; the second must load that value without an error and leave the file set aside alone.
TEST_P(DamagedFile, IsKeptAsideReportedOnceAndTheStoreStartsEmpty) {
  TempFolder dir;
  auto path = dir / "prefs.json";
  auto aside = dir / "prefs.json.damaged";
  write_text(path, GetParam().content);
  {
    LogCapture log;
    PrefStore store(path);
    ASSERT_EQ(log.lines().size(), 1u);  // the one report, and no warning about what it held
    ASSERT_EQ(log.count(LogLevel::error), 1);
    EXPECT_NE(log.lines()[0].text.find(path.string()), std::string::npos) << log.lines()[0].text;
    // Nothing is salvaged from a damaged file: the torn case contains Level 3, yet the key must be
    // absent.
    EXPECT_FALSE(store.has_key("Level"));
    // The file is moved, not copied, which frees the path for the next write.
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(read_text(aside), GetParam().content);

    store.set_int("Level", 2);
    ASSERT_TRUE(store.flush());
  }
  LogCapture log;
  PrefStore next_run(path);
  EXPECT_EQ(log.count(LogLevel::error), 0);
  EXPECT_EQ(next_run.get_int("Level"), 2);
  EXPECT_EQ(read_text(aside), GetParam().content);
}

// One bad entry condemns the whole file. 4294967296 is 2^32, too large for a 32-bit int. A float
// such as 1e39 would alone only be dropped with a warning, but beside a text value the file is
// damaged, and then the error must be the only line logged. A too large number in the int section
// is damage, not something to drop.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFile,
    ::testing::Values(DamagedCase{"empty", ""}, DamagedCase{"torn", "{\"int\": {\"Level\": 3}, \"flo"},
                      DamagedCase{"not an object", "[1, 2]"}, DamagedCase{"section not an object", "{\"int\": [1]}"},
                      DamagedCase{"unknown section", "{\"int\": {}, \"string\": {\"A\": \"b\"}}"},
                      DamagedCase{"fraction in int", "{\"int\": {\"Level\": 1.5}}"},
                      DamagedCase{"int out of range", "{\"int\": {\"Level\": 4294967296}}"},
                      DamagedCase{"text in float", "{\"float\": {\"Time\": \"12\"}}"},
                      DamagedCase{"key of both types", "{\"int\": {\"A\": 1}, \"float\": {\"A\": 2}}"},
                      DamagedCase{"too large beside text", "{\"float\": {\"Big\": 1e39, \"Time\": \"12\"}}"},
                      DamagedCase{"too large as an int", "{\"int\": {\"Level\": 1e400}}"}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in parameterised test names, and
      // they must be unique: "not an object" becomes "not_an_object".
      std::string name = info.param.what;
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

// The name for a set-aside file is already taken here, so the next one gets a number, and the
// message must give the name really used.
TEST(PrefStore, ASecondDamagedFileDoesNotReplaceTheFirst) {
  TempFolder dir;
  auto path = dir / "prefs.json";
  write_text(dir / "prefs.json.damaged", "first");
  write_text(path, "second");
  LogCapture log;
  PrefStore store(path);
  EXPECT_EQ(read_text(dir / "prefs.json.damaged"), "first");
  EXPECT_EQ(read_text(dir / "prefs.json.damaged.2"), "second");
  EXPECT_TRUE(log.contains(LogLevel::error, "prefs.json.damaged.2"));
}

TEST(PrefStore, AcceptsWholeNumbersAsFloatsAndMissingSections) {
  TempFolder dir;
  auto path = dir / "prefs.json";
  // 12 has no decimal point, so a JSON parser sees an integer; it must still be accepted as a
  // float. The absent int section counts as empty.
  write_text(path, "{\"float\": {\"Time\": 12}}");
  LogCapture log;
  PrefStore store(path);
  EXPECT_EQ(log.count(LogLevel::error), 0);
  EXPECT_EQ(store.get_float("Time"), 12.0f);
}

// Whatever the store holds after reading a file or being handed bad values, the file it
// writes parses as JSON and reads back without a fault.
void expect_written_file_reads_back(PrefStore& store, const std::filesystem::path& path, const std::string& label) {
  // Makes sure there is a change to write, even when the values handed over before were refused.
  // ASSERT macros return from this helper only, not from the calling test.
  store.set_int("Written", 1);
  ASSERT_TRUE(store.flush()) << label;
  std::string text = read_text(path);
  EXPECT_TRUE(nlohmann::json::accept(text)) << label << ": " << text;
  LogCapture log;
  PrefStore again(path);  // beside `store`, which holds the file: this one only reads
  // The one line allowed is the warning that the file is in use; a second would mean that reading
  // the written text raised a complaint.
  ASSERT_EQ(log.lines().size(), 1u) << label << ": " << text;
  EXPECT_TRUE(log.contains(LogLevel::warning, "another running hushfall")) << log.lines()[0].text;
  EXPECT_EQ(again.get_int("Written"), 1) << label << ": " << text;
}

TEST(PrefStore, AFloatTooLargeToHoldIsDroppedAloneWithAWarningNamingIt) {
  // The largest float is about 3.4028235e38, and 3.4028236e38 lies just far enough above it to
  // round to infinity. 1e39 still fits a double, while 1e400 overflows even that, so both ways of
  // being too large are tried.
  const char* too_large[] = {"1e39", "-1e39", "3.4028236e38", "1e400", "-1e400"};
  for (const char* number : too_large) {
    TempFolder dir;
    auto path = dir / "prefs.json";
    // Doubled braces are fmt's escape for single ones; only the lone {} takes the number.
    write_text(path, fmt::format("{{\"int\": {{\"Level\": 3}}, \"float\": {{\"Big\": {}, \"Time\": 2.5}}}}", number));
    LogCapture log;
    PrefStore store(path);
    EXPECT_EQ(log.count(LogLevel::error), 0) << number;
    ASSERT_EQ(log.count(LogLevel::warning), 1) << number;
    EXPECT_TRUE(log.contains(LogLevel::warning, "\"Big\"")) << number;
    EXPECT_FALSE(store.has_key("Big")) << number;
    EXPECT_EQ(store.get_int("Level"), 3) << number;
    EXPECT_EQ(store.get_float("Time"), 2.5f) << number;
    // An oversized float is not damage: the file stays in place and its other keys are kept.
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json.damaged")) << number;
    // `store` has to be still open here, since the helper expects the warning that the file is in
    // use.
    expect_written_file_reads_back(store, path, number);
  }
}

TEST(PrefStore, TheLargestFloatsAndTheSmallestKeepTheirValue) {
  TempFolder dir;
  auto path = dir / "prefs.json";
  const float edges[] = {std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                         std::numeric_limits<float>::denorm_min(), -0.0f};
  {
    // Closed before `again` opens, so the values are on disk and no warning about a file in use
    // upsets the count of log lines.
    PrefStore store(path);
    for (int i = 0; i < 4; ++i) store.set_float(fmt::format("F{}", i), edges[i]);
  }
  LogCapture log;
  PrefStore again(path);
  EXPECT_EQ(log.lines().size(), 0u) << read_text(path);
  for (int i = 0; i < 4; ++i) {
    // This comparison alone would miss a lost sign, because -0.0f == 0.0f is true.
    EXPECT_EQ(again.get_float(fmt::format("F{}", i)), edges[i]) << i;
    // -0 written as "-0" would read back as the whole number 0 (found by the fuzzer).
    EXPECT_EQ(std::signbit(again.get_float(fmt::format("F{}", i))), std::signbit(edges[i])) << i;
  }
}

TEST(PrefStore, ValuesTheFileCannotHoldAreRefusedAndNeverWritten) {
  // JSON has no notation for either of these, so a store that accepted them could not write a file
  // that parses.
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* label;
    std::function<void(PrefStore&)> hand_over;
  } cases[] = {
      {"infinity", [&](PrefStore& s) { s.set_float("Time", inf); }},
      {"minus infinity", [&](PrefStore& s) { s.set_float("Time", -inf); }},
      {"not a number", [&](PrefStore& s) { s.set_float("Time", nan); }},
      {"a new key of not a number", [&](PrefStore& s) { s.set_float("Fresh", nan); }},
      {"a key that is not UTF-8", [&](PrefStore& s) { s.set_int("Level\xff", 1); }},
  };
  for (auto& c : cases) {
    TempFolder dir;
    auto path = dir / "prefs.json";
    PrefStore store(path);
    store.set_float("Time", 4);
    // Opened after the valid value is set, so the single error counted belongs to the refused one.
    LogCapture log;
    c.hand_over(store);
    EXPECT_EQ(log.count(LogLevel::error), 1) << c.label;
    EXPECT_EQ(store.get_float("Time"), 4.0f) << c.label;
    EXPECT_FALSE(store.has_key("Fresh")) << c.label;
    expect_written_file_reads_back(store, path, c.label);
  }
}

}  // namespace
}  // namespace hf

namespace hf {
namespace {

TEST(PrefStore, AsAnEngineSystemWritesAtTheEndOfEachFrameWithChanges) {
  test::TempFolder dir;
  auto path = dir / "prefs.json";
  {
    Engine engine;
    // The engine takes ownership, so this reference is good only while the engine lives. The cast
    // recovers the store's own type from what add_system returns.
    auto& store = static_cast<PrefStore&>(engine.add_system(std::make_unique<PrefStore>(path)));
    set_current_prefs(&store);
    engine.step_frame();
    EXPECT_FALSE(std::filesystem::exists(path));
    prefs().set_int("Level", 4);
    engine.step_frame();  // hands the write to the store's writer thread; a flush waits for it
    EXPECT_TRUE(store.flush());
    // Opened while the engine's store holds the file, so this one merely reads what is on disk.
    EXPECT_EQ(PrefStore(path).get_int("Level"), 4);
    // 36 frames pass with no flush between them, so writes may still be pending when the next is
    // handed over. An older one landing last would leave a value below 40.
    for (int level = 5; level <= 40; ++level) {  // writes in the order made, the last one last
      prefs().set_int("Level", level);
      engine.step_frame();
    }
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(PrefStore(path).get_int("Level"), 40);
    // No frame or flush follows, so only the teardown of the engine and its store can save this
    // value.
    prefs().set_int("Level", 5);  // written when the run ends
  }
  EXPECT_EQ(PrefStore(path).get_int("Level"), 5);
  EXPECT_EQ(prefs().file(), std::nullopt);  // the game's store is gone: back to memory
}

}  // namespace
}  // namespace hf

namespace hf {
namespace {

// What may sit at the preference path and is no file: it is named, left exactly as it is,
// and the store keeps its values in memory.
TEST(PrefStore, APathThatIsNoFileIsRefusedAndLeftAsItIs) {
  // `make` puts the obstacle in place and returns the path to open; `says` is the reason the error
  // must give after that path.
  struct Case {
    const char* what;
    std::function<std::filesystem::path(const test::TempFolder&)> make;
    const char* says;
  } cases[] = {
      {"folder",
       [](auto& dir) {
         write_text(dir / "prefs.json" / "mine.txt", "the user's");
         return dir / "prefs.json";
       },
       "is a folder, not a file"},
      {"FIFO",
       [](auto& dir) {
         ::mkfifo((dir / "prefs.json").c_str(), 0600);
         return dir / "prefs.json";
       },
       "is a FIFO, not a file"},
      {"device", [](auto&) { return std::filesystem::path("/dev/null"); }, "is a device, not a file"},
      {"link to a folder",
       [](auto& dir) {
         std::filesystem::create_directories(dir / "elsewhere");
         std::filesystem::create_symlink(dir / "elsewhere", dir / "prefs.json");
         return dir / "prefs.json";
       },
       "is a folder, not a file"},
  };
  for (auto& c : cases) {
    TempFolder dir;
    auto path = c.make(dir);
    // symlink_status does not follow links, so for the link case this records the link itself and
    // would notice its being replaced by a file.
    auto before = std::filesystem::symlink_status(path).type();
    {
      LogCapture log;
      PrefStore store(path);
      ASSERT_EQ(log.count(LogLevel::error), 1) << c.what;
      EXPECT_TRUE(log.contains(LogLevel::error, path.string() + ": " + c.says)) << log.lines()[0].text;
      EXPECT_TRUE(log.contains(LogLevel::error, "will not be saved")) << log.lines()[0].text;
      EXPECT_FALSE(store.saves()) << c.what;
      store.set_int("Level", 2);
      EXPECT_EQ(store.get_int("Level"), 2) << c.what;
      // Unlike a store built without a path, this one was meant to save, so a change it cannot
      // write makes the flush fail.
      EXPECT_FALSE(store.flush()) << c.what;
    }
    EXPECT_EQ(std::filesystem::symlink_status(path).type(), before) << c.what;
    // Nothing was moved aside, locked or written beside it.
    int beside = 0;
    // Adds 1 for each entry other than the path itself. The link case expects 1, the folder it
    // points to; /dev/null lies outside the folder, which stays empty.
    for (auto& entry : std::filesystem::directory_iterator(dir.path())) beside += entry.path() != path;
    EXPECT_EQ(beside, std::string(c.what) == "link to a folder" ? 1 : 0) << c.what;
  }
  // The same refusal by way of the destructor: a change pending when the store goes away must not
  // disturb the folder either.
  TempFolder dir;
  write_text(dir / "prefs.json" / "mine.txt", "the user's");
  { PrefStore(dir / "prefs.json").set_int("Level", 1); }
  EXPECT_EQ(read_text(dir / "prefs.json" / "mine.txt"), "the user's");
}

TEST(PrefStore, ALinkedFileIsReplacedWhereItLivesAndKeepsItsMode) {
  TempFolder dir;
  auto real = dir / "dotfiles" / "hushfall.json";
  write_text(real, "{\"int\": {\"Level\": 3}}");
  std::filesystem::create_directories(dir / "config");
  // 0640 differs from the 0644 a new file gets further down, so a replacement made with default
  // permissions would be noticed.
  std::filesystem::permissions(real, std::filesystem::perms(0640));
  // A relative link target is resolved from the link's own folder, config, and not from the
  // working directory.
  std::filesystem::create_symlink("../dotfiles/hushfall.json", dir / "config" / "prefs.json");
  {
    PrefStore store(dir / "config" / "prefs.json");
    EXPECT_EQ(store.get_int("Level"), 3);
    store.set_int("Level", 4);
    ASSERT_TRUE(store.flush());
  }
  // Renaming a new file over the link would have replaced the link and left the real file at 3, so
  // the write has to happen at the link's target.
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "config" / "prefs.json"));
  EXPECT_EQ(PrefStore(real).get_int("Level"), 4);
  EXPECT_EQ(std::filesystem::status(real).permissions(), std::filesystem::perms(0640));
  // A new file gets the mode any new file gets: 0666 less the umask.
  mode_t mask = ::umask(022);
  { PrefStore(dir / "fresh.json").set_int("Level", 1); }
  ::umask(mask);
  // With the umask held at 022, 0666 loses the write bits for group and others, giving 0644.
  EXPECT_EQ(std::filesystem::status(dir / "fresh.json").permissions(), std::filesystem::perms(0644));
}

TEST(PrefStore, ASecondStoreOnTheSameFileReadsItAndSavesNothing) {
  TempFolder dir;
  auto path = dir / "prefs.json";
  // Stays open to the end of the test, and so holds the file throughout.
  PrefStore first(path);
  first.set_int("Level", 3);
  ASSERT_TRUE(first.flush());
  {
    LogCapture log;
    PrefStore second(path);
    EXPECT_TRUE(log.contains(LogLevel::warning, path.string() + ": another running hushfall is using them; "
                                                                "this run reads them and saves nothing"));
    EXPECT_EQ(second.get_int("Level"), 3);
    EXPECT_FALSE(second.saves());
    // These stay in the second store's memory. Neither the flush nor its destructor at the end of
    // the scope may write them.
    second.set_int("Level", 9);
    second.set_int("Other", 1);
    EXPECT_FALSE(second.flush());
  }
  first.set_int("Time", 5);
  ASSERT_TRUE(first.flush());
  PrefStore after(dir / "other.json");  // a different file is not held
  EXPECT_TRUE(after.saves());
  // Only the first store's values are there: Level is still 3, not 9, and Other is missing.
  EXPECT_EQ(read_text(path), "{\"int\": {\"Level\": 3, \"Time\": 5}, \"float\": {}}\n");
}

// Only the writer clears leftovers of interrupted writes, and only files named as it names
// them: a user's file that shares the start of the name, or the running writer's own temporary
// file, is never removed.
TEST(PrefStore, OnlyTheWriterClearsOnlyItsOwnLeftovers) {
  TempFolder dir;
  auto path = dir / "prefs.json";
  // Near misses of the leftover removed below, which ends in eight hex digits: the first lacks the
  // middle part, the second ends in words, and the third has the right length but a g, which is no
  // hex digit.
  const char* users[] = {"prefs.json.tmp.backup", "prefs.json.tmp-hushfall-notes.txt", "prefs.json.tmp-hushfall-0000000g"};
  for (auto* name : users) write_text(dir / name, "the user's");
  write_text(dir / "prefs.json.tmp-hushfall-0badf00d", "{\"int\": {\"Le");
  {
    PrefStore writer(path);
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json.tmp-hushfall-0badf00d"));
    // Created after the writer opened and did its clearing, so if it vanishes the reader removed
    // it.
    write_text(dir / "prefs.json.tmp-hushfall-12345678", "being written");  // as if mid-write
    LogCapture log;
    PrefStore reader(path);
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.json.tmp-hushfall-12345678"));
  }
  for (auto* name : users) EXPECT_EQ(read_text(dir / name), "the user's") << name;
}

TEST(PrefStore, TheDamagedFileMessageQuotesAShortExcerpt) {
  TempFolder dir;
  auto path = dir / "prefs.json";
  // Text in the int section makes the file damaged, and the ten-million-character key would swamp
  // the log if quoted whole.
  write_text(path, "{\"int\": {\"" + std::string(10'000'000, 'x') + "\": \"no\"}}");
  LogCapture log;
  PrefStore store(path);
  ASSERT_EQ(log.count(LogLevel::error), 1);
  EXPECT_LT(log.lines()[0].text.size(), 2 * path.string().size() + 300) << log.lines()[0].text;  // it names the file twice
  EXPECT_TRUE(log.contains(LogLevel::error, "bytes more)")) << log.lines()[0].text;
  // The file set aside is complete: 10 characters before the long key and 9 after it make the 19.
  EXPECT_EQ(std::filesystem::file_size(dir / "prefs.json.damaged"), 10'000'000u + 19);
}

}  // namespace
}  // namespace hf
