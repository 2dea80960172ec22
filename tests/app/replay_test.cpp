// Runs repeat: the same input gives the same world, frame by frame, whether it comes from a
// script or from a recording of it, headless or in the window at a fixed frame time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "support/command.h"
#include "support/temp_folder.h"

namespace {

using hf::test::CommandResult;
using hf::test::run_command;

// The "hash ..." lines of a run, in order.
std::vector<std::string> hash_lines(const std::string& out) {
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("hash ", 0) == 0) lines.push_back(line);
  return lines;
}

std::vector<std::string> hashes_of(const std::string& args, const std::filesystem::path& prefs,
                                   const std::string& launcher = "") {
  CommandResult r = run_command(launcher + std::string(HF_BINARY_DIR) + "/hushfall " + args + " --prefs " +
                                prefs.string() + " 2>&1");
  EXPECT_EQ(r.code, 0) << args << "\n" << r.out;
  return hash_lines(r.out);
}

}  // namespace

TEST(Replay, AScriptAndItsRecordingGiveTheSameHashes) {
  struct Case {
    std::string run;     // the run, without its input
    std::string script;  // the input it plays
  } cases[] = {
      {"--headless --seconds 75 --hash-every 300", std::string(HUSHFALL_CONTENT_DIR) + "/demo.input"},
      {"--headless --scene Sandbox --seconds 4 --hash-every 15", std::string(HF_TEST_FIXTURES) + "/runtime/sandbox_walk.input"},
  };
  for (auto& c : cases) {
    hf::test::TempFolder folder;
    auto recording = folder / "recorded.input";
    auto first = hashes_of(c.run + " --input " + c.script + " --record " + recording.string(), folder / "a.json");
    auto again = hashes_of(c.run + " --input " + c.script, folder / "b.json");
    auto replayed = hashes_of(c.run + " --input " + recording.string(), folder / "c.json");
    auto idle = hashes_of(c.run, folder / "d.json");
    ASSERT_GE(first.size(), 10u) << c.run;
    EXPECT_NE(first.front(), first.back()) << "the world never changed: " << c.run;
    EXPECT_EQ(first.back().substr(first.back().size() - 5), " exit") << first.back();
    EXPECT_EQ(first, again) << c.run;
    EXPECT_EQ(first, replayed) << c.run;
    EXPECT_NE(first.back(), idle.back()) << "the input changed nothing: " << c.run;
  }
}

// The window steps at --frame-time too, so a windowed run repeats (and so do its screenshots).
// Each run gets a display of its own where it can: the pointer of a shared one is moved by
// whatever else runs there, and that is real input.
TEST(Replay, AWindowedRunAtAFixedFrameTimeRepeats) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY (run under xvfb-run)";
  hf::test::TempFolder folder;
  std::string run = "--scene Sandbox --size 320x180 --frame-time 0.02 --seconds 1 --hash-every 10 --input " +
                    std::string(HF_TEST_FIXTURES) + "/runtime/sandbox_walk.input";
  setenv("HUSHFALL_AUDIO", "silent", 1);
  std::string own_display = std::string(hf::test::kWindowedRun) +
      (run_command("command -v xvfb-run").code == 0 ? "xvfb-run -a -s '-screen 0 640x480x24' " : "");
  auto first = hashes_of(run, folder / "a.json", own_display);
  auto again = hashes_of(run, folder / "b.json", own_display);
  ASSERT_EQ(first.size(), 6u);
  EXPECT_EQ(first.back(), "hash 50 1.000 " + first.back().substr(14, 16) + " exit");
  EXPECT_EQ(first, again);
}
