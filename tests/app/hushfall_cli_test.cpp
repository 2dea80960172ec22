// The `hushfall` command line, run as a player or a test script would run it.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/frame_profile.h"
#include "engine/runtime/run_options.h"
#include "support/command.h"
#include "support/picture_check.h"

namespace {

struct Result {
  int code;
  std::string out;
};

Result run_command(const std::string& cmd) {
  Result r{-1, ""};
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 512> buf{};
  while (fgets(buf.data(), buf.size(), p)) r.out += buf.data();
  int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

Result run(const std::string& args) {
  return run_command(std::string(HF_BINARY_DIR) + "/hushfall --headless --content " + HF_TEST_FIXTURES +
                     "/runtime " + args + " 2>&1");
}

std::string temp_prefs() {
  return ::testing::TempDir() + "hushfall-cli-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json";
}

}  // namespace

TEST(HushfallCli, RunsHeadlessLogsScenesAndDumpsThePreferenceStore) {
  std::string prefs = temp_prefs();
  std::remove(prefs.c_str());
  Result r = run("--seconds 0.5 --log-scenes --dump-prefs --prefs " + prefs);
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_EQ(r.out, "scene 0.000 start\n{\"int\": {}, \"float\": {}}\n");
}

TEST(HushfallCli, AnInputScriptCanQuit) {
  Result r = run("--seconds 100 --log-scenes --input " + std::string(HF_TEST_FIXTURES) +
                 "/runtime/quit.input --prefs " + temp_prefs());
  EXPECT_EQ(r.code, 0) << r.out;
}

TEST(HushfallCli, ProfilePrintsAndWritesEveryPhaseAndTheCounters) {
  std::string json_file = temp_prefs() + ".profile.json";
  std::remove(json_file.c_str());
  Result r = run("--seconds 0.5 --profile --profile-json " + json_file + " --prefs " + temp_prefs());
  ASSERT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("frame profile of 30 frames"), std::string::npos) << r.out;

  std::ifstream in(json_file);
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  ASSERT_FALSE(doc.is_discarded()) << "not JSON: " << json_file;
  EXPECT_EQ(doc["frames"], 30);
  ASSERT_EQ(doc["phases_ms"].size(), hf::kReportedPhases);
  for (std::size_t p = 0; p < hf::kReportedPhases; ++p) {
    std::string phase(hf::phase_name(static_cast<hf::FramePhase>(p)));
    EXPECT_NE(r.out.find(fmt::format("\n{} ", phase)), std::string::npos) << phase;
    for (const char* figure : {"mean", "median", "p99", "max"})
      EXPECT_TRUE(doc["phases_ms"][phase][figure].is_number()) << phase << " " << figure;
  }
  for (const char* counter : {"objects", "draw_calls", "triangles", "sequences_resumed", "on_frame_components"}) {
    EXPECT_TRUE(doc["counters"][counter]["median"].is_number()) << counter;
    EXPECT_NE(r.out.find(fmt::format("\n{} ", counter)), std::string::npos) << counter;
  }
}

TEST(HushfallCli, RefusesWithAOneLineReason) {
  struct Case {
    std::string args;
    std::string says;
  } cases[] = {
      {"--bogus", "unknown option '--bogus'"},
      {"--seconds", "--seconds needs a number of seconds"},
      {"--frame-time 0.5", "--frame-time 0.5 is too long: the clock counts a frame as at most 0.3333 s"},
      {"--scene Nowhere", "unknown scene 'Nowhere'"},
      {"--scene broken", "unknown component type 'NoSuchThing'"},
      {"--input " + std::string(HF_TEST_FIXTURES) + "/runtime/bad.input", "bad.input:2:"},
      {"--profile-json /no/such/folder/profile.json", "there is no folder /no/such/folder"},
      {"--content " + std::string(HF_TEST_FIXTURES) + "/broken_layers", "broken_layers/layers.yaml:3: layer 10"},
  };
  for (auto& c : cases) {
    Result r = run(c.args + " --prefs " + temp_prefs());
    EXPECT_NE(r.code, 0) << c.args;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << " -> " << r.out;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
  }
}

TEST(RunOptions, ParseScreenshotsSizesAndFrameTimes) {
  auto parsed = hf::parse_run_options(
      {"--screenshot", "a.png@2.5", "--screenshot", "b@c.png@3", "--size", "800x600",
       "--frame-time", "0.02", "--seed", "42"});
  ASSERT_TRUE(std::holds_alternative<hf::RunOptions>(parsed));
  auto& o = std::get<hf::RunOptions>(parsed);
  ASSERT_EQ(o.screenshots.size(), 2u);
  EXPECT_EQ(o.screenshots[1].file, "b@c.png");
  EXPECT_DOUBLE_EQ(o.screenshots[1].seconds, 3);
  EXPECT_EQ(o.width, 800);
  EXPECT_DOUBLE_EQ(*o.frame_time, 0.02);
  EXPECT_EQ(o.seed, 42u);
}

// The clock never counts a frame as longer than 1/3 s, so a fixed frame may not be longer
// either: game time would run ahead of the deltas the components see.
TEST(RunOptions, AFrameTimeIsAboveZeroAndAtMostAThirdOfASecond) {
  struct Case {
    const char* value;
    bool accepted;
  } cases[] = {
      {"0.001", true}, {"0.3333333333333333", true}, {"0.334", false}, {"1", false},
      {"0", false},    {"-0.02", false},             {"nan", false},   {"inf", false},
  };
  for (auto& c : cases) {
    auto parsed = hf::parse_run_options({"--frame-time", c.value});
    EXPECT_EQ(std::holds_alternative<hf::RunOptions>(parsed), c.accepted) << c.value;
  }
}

// The window build's own picture of the Sandbox, as `--screenshot` writes it for a player's bug
// report: lit, not black, blank or washed out.
TEST(HushfallCli, AScreenshotOfTheSandboxShowsTheRoom) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY (run under xvfb-run)";
  std::filesystem::path shot = std::filesystem::path(HF_BINARY_DIR) / "screenshots" / "cli_sandbox.png";
  std::filesystem::create_directories(shot.parent_path());
  std::filesystem::remove(shot);
  Result r = run_command(std::string(hf::test::kWindowedRun) + "HUSHFALL_AUDIO=silent " + std::string(HF_BINARY_DIR) +
                         "/hushfall --scene Sandbox --size 640x360 --frame-time 0.02 --seconds 1.2 --screenshot " +
                         shot.string() + "@1 --prefs " + temp_prefs() + " 2>&1");
  ASSERT_EQ(r.code, 0) << r.out;
  EXPECT_TRUE(hf::test::shows_something(shot));
}

TEST(HushfallCli, TheUsageReportNamesTheOneComponentNoOneUsedAndTheCheckFailsOnIt) {
  std::string report = temp_prefs() + ".usage.tsv";
  std::remove(report.c_str());
  Result r = run("--scene usage --seconds 0.5 --usage " + report + " --prefs " + temp_prefs());
  ASSERT_EQ(r.code, 0) << r.out;
  std::ifstream in(report);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text,
            "# scene\tobject\ttype\tuse\n"
            "usage\tCaller\tTargetM\tused\n"
            "usage\tChime\tUtility.DelayedInvoker\tused\n"
            "usage\tRoom/Lamp\tLight\tused\n"
            "usage\tRoom/Forgotten\tUtility.Trigger\tunused\n");

  Result check = run_command(std::string(HF_BINARY_DIR) + "/hushfall --usage-check " + report + " 2>&1");
  EXPECT_EQ(check.code, 1);
  EXPECT_EQ(check.out, report + ":5: usage Room/Forgotten (Utility.Trigger) is never used\n"
                                "1 of 4 components never used\n");

  std::ofstream(report) << "usage\tCaller\tTargetM\n";
  check = run_command(std::string(HF_BINARY_DIR) + "/hushfall --usage-check " + report + " 2>&1");
  EXPECT_EQ(check.code, 2);
  EXPECT_EQ(check.out, "hushfall: " + report + ":1: expected scene, object, type and use separated by tabs\n");
}
