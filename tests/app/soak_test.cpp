// What the soak runs on: random input that a seed repeats, and a watchdog that calls a frame
// running too long a hang.
#include <gtest/gtest.h>

#include <string>

#include "support/command.h"
#include "support/temp_folder.h"

namespace {

using hf::test::CommandResult;
using hf::test::run_command;

CommandResult play(const std::string& args, const hf::test::TempFolder& folder, const std::string& prefs) {
  return run_command(std::string(HF_BINARY_DIR) + "/hushfall --headless " + args + " --prefs " +
                     (folder / prefs).string() + " 2>&1");
}

TEST(Soak, RandomInputRepeatsFromItsSeedAndChangesWithIt) {
  hf::test::TempFolder folder;
  const std::string run = "--scene Sandbox --seconds 20 --hash-every 300 --log-memory --random-input ";
  CommandResult first = play(run + "5", folder, "a.json");
  CommandResult again = play(run + "5", folder, "b.json");
  CommandResult other = play(run + "6", folder, "c.json");
  CommandResult still = play("--scene Sandbox --seconds 20 --hash-every 300", folder, "d.json");
  ASSERT_EQ(first.code, 0) << first.out;
  auto hashes = [](const std::string& out) {
    std::string kept;
    for (size_t at = out.find("hash "); at != std::string::npos; at = out.find("hash ", at + 1))
      kept += out.substr(at, out.find('\n', at) - at) + "\n";
    return kept;
  };
  EXPECT_EQ(hashes(first.out), hashes(again.out));
  EXPECT_NE(hashes(first.out), hashes(other.out));
  EXPECT_NE(hashes(first.out), hashes(still.out)) << "the random input did nothing";
  EXPECT_NE(first.out.find("memory 0.000 Sandbox start "), std::string::npos) << first.out;
  EXPECT_NE(first.out.find("memory 20.000 Sandbox end "), std::string::npos) << first.out;
}

TEST(Soak, TheWatchdogEndsAFrameThatRunsTooLongNamingItAndItsScene) {
  hf::test::TempFolder folder;
  CommandResult r = play("--scene Sandbox --seconds 5 --watchdog 0.000001", folder, "a.json");
  EXPECT_EQ(r.code, 3) << r.out;
  // Which frame it catches depends on when the watchdog's thread gets to look on a busy machine.
  EXPECT_NE(r.out.find("hushfall: hung: frame "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" in scene 'Sandbox' has taken "), std::string::npos) << r.out;
}

}  // namespace
