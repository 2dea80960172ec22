// The `hushfall` command line, run as a player or a test script would run it.
#include <gtest/gtest.h>
#include <sys/stat.h>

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
#include "engine/runtime/run_outputs.h"
#include "support/command.h"
#include "support/picture_check.h"

namespace {

using Result = hf::test::CommandResult;
using hf::test::run_command;

Result run(const std::string& args) {
  return run_command(std::string(HF_BINARY_DIR) + "/hushfall --headless --content " + HF_TEST_FIXTURES +
                     "/runtime " + args + " 2>&1");
}

// The game in its window, silent. In the sanitizer build the GL driver is unloaded before the
// leak check runs, so what it keeps cannot be named: window runs check memory errors only.
Result run_window(const std::string& args) {
  return run_command(std::string(hf::test::kWindowedRun) + "HUSHFALL_AUDIO=silent " + std::string(HF_BINARY_DIR) +
                     "/hushfall " + args + " 2>&1");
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

// Usage errors (exit 2) and runs that cannot start (exit 1): one line each, naming the fault.
TEST(HushfallCli, RefusesWithAOneLineReason) {
  const std::string fixtures = HF_TEST_FIXTURES;
  struct Case {
    std::string args;
    int code;
    std::string says;
  } cases[] = {
      {"--bogus", 2, "unknown option '--bogus'"},
      {"--seconds", 2, "--seconds needs a number of seconds"},
      {"--seconds nan", 2, "--seconds needs a number of seconds, not 'nan'"},
      {"--seconds inf", 2, "--seconds needs a number of seconds, not 'inf'"},
      {"--seconds -1", 2, "--seconds needs a number of seconds, not '-1'"},
      {"--seconds 2s", 2, "--seconds needs a number of seconds, not '2s'"},
      {"--seconds 0x10", 2, "--seconds needs a number of seconds, not '0x10'"},
      {"--seconds 1e400", 2, "--seconds needs a number of seconds, not '1e400'"},
      {"--frame-time 0.5", 2, "--frame-time 0.5 is too long: the clock counts a frame as at most 0.3333 s"},
      {"--frame-time 0.0001", 2, "--frame-time 0.0001 is too short: a fixed frame is at least 0.001 s"},
      {"--frame-time nan", 2, "--frame-time needs a frame time in seconds, not 'nan'"},
      {"--frame-time -inf", 2, "--frame-time needs a frame time in seconds, not '-inf'"},
      {"--seed 0x10", 2, "--seed needs a whole number, not '0x10'"},
      {"--seed 12abc", 2, "--seed needs a whole number, not '12abc'"},
      {"--size 800x600junk", 2, "--size needs a size like 1280x720, each side 64 to 16384, not '800x600junk'"},
      {"--size 0x400x300", 2, "--size needs a size like 1280x720, each side 64 to 16384, not '0x400x300'"},
      {"--size 100000x720", 2, "--size needs a size like 1280x720, each side 64 to 16384, not '100000x720'"},
      {"--size 800x", 2, "--size needs a size like 1280x720, each side 64 to 16384, not '800x'"},
      {"--screenshot a.png@nan", 2, "--screenshot needs FILE@SECONDS, for example shot.png@2.5, not 'a.png@nan'"},
      {"--prefs " + fixtures, 2, "--prefs " + fixtures + " is a folder; it needs a file in it, such as " + fixtures + "/prefs.json"},
      {"--input " + fixtures, 2, "--input " + fixtures + " is a folder; it needs an input script"},
      {"--scene Nowhere", 1, "unknown scene 'Nowhere'"},
      {"--scene broken", 1, "unknown component type 'NoSuchThing'"},
      {"--input " + fixtures + "/runtime/bad.input", 1, "bad.input:2:"},
      {"--profile-json /no/such/folder/profile.json", 1, "there is no folder /no/such/folder"},
      {"--record /no/such/folder/out.input", 1, "--record /no/such/folder/out.input: there is no folder /no/such/folder"},
      {"--record " + fixtures, 1, "--record " + fixtures + ": " + fixtures + " is a folder"},
      {"--screenshot /no/such/folder/shot.png@1", 1, "--screenshot /no/such/folder/shot.png@1: there is no folder /no/such/folder"},
      {"--content " + fixtures + "/broken_layers", 1, "broken_layers/layers.yaml:3: layer 10"},
  };
  for (auto& c : cases) {
    Result r = run(c.args + " --prefs " + temp_prefs());
    EXPECT_EQ(r.code, c.code) << c.args << " -> " << r.out;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << " -> " << r.out;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
  }
}

// A headless run is a check: a scene that fails to load on the way fails the run, although the
// game itself stays in the scene it was in.
TEST(HushfallCli, AHeadlessRunFailsWhenASceneWillNotLoadOnTheWay) {
  Result r = run("--scene leaves --seconds 3 --log-scenes --prefs " + temp_prefs());
  EXPECT_EQ(r.code, 1) << r.out;
  EXPECT_NE(r.out.find("scene 'LoadMenu' was not loaded"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("hushfall: scene 'LoadMenu' could not be loaded at 1.517 s\n"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find(" LoadMenu\n"), std::string::npos) << r.out;  // the scene log never names it
}

// A FIFO at the preference path neither stalls the start nor is replaced: the game plays on
// with its settings in memory and says so.
TEST(HushfallCli, AFifoAtThePreferencePathIsNamedAndTheGamePlaysOn) {
  std::string fifo = temp_prefs() + ".fifo";
  std::remove(fifo.c_str());
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  Result r = run("--seconds 0.2 --prefs " + fifo);
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_EQ(r.out, "error: preferences " + fifo +
                       ": is a FIFO, not a file, and is left as it is; settings and progress will not be saved "
                       "this run\n");
  struct stat st {};
  EXPECT_TRUE(::stat(fifo.c_str(), &st) == 0 && S_ISFIFO(st.st_mode));
  std::remove(fifo.c_str());
}

// What the run was asked to write and did not is named at exit, and the run fails.
TEST(RunOutputs, NamesEveryOutputNotWrittenInTheOrderAsked) {
  hf::RunOutputs outputs;
  auto shot = outputs.expect("--screenshot a.png@5", "a.png");
  auto record = outputs.expect("--record out.input", "out.input");
  auto usage = outputs.expect("--profile-json p.json", "p.json");
  EXPECT_EQ(outputs.check_places(), "");
  outputs.written(usage);
  outputs.not_written(record, "the disk is full");
  outputs.not_written(record, "a later reason");
  EXPECT_EQ(outputs.missing(), (std::vector<std::string>{"--screenshot a.png@5 was not written: the run ended first",
                                                         "--record out.input was not written: the disk is full"}));
  outputs.written(shot);
  outputs.written(record);
  EXPECT_TRUE(outputs.missing().empty());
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
// either: game time would run ahead of the deltas the components see. A frame shorter than a
// millisecond makes a run of seconds take more frames than it can get through.
TEST(RunOptions, AFrameTimeIsAMillisecondToAThirdOfASecond) {
  struct Case {
    const char* value;
    bool accepted;
  } cases[] = {
      {"0.001", true}, {"0.3333333333333333", true}, {"0.334", false}, {"1", false},   {"0", false},
      {"-0.02", false}, {"0.0009", false},           {"nan", false},   {"inf", false}, {"0x1p-6", false},
      {"1/60", false},  {" 0.02", false},            {"0.02 ", false}, {"", false},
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
  Result r = run_window("--scene Sandbox --size 640x360 --frame-time 0.02 --seconds 1.2 --screenshot " +
                        shot.string() + "@1 --prefs " + temp_prefs());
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

TEST(HushfallCli, AScreenshotAtATimeNeverReachedFailsTheRun) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY (run under xvfb-run)";
  std::filesystem::path shot = std::filesystem::path(HF_BINARY_DIR) / "screenshots" / "cli_never.png";
  std::filesystem::create_directories(shot.parent_path());
  std::filesystem::remove(shot);
  Result r = run_window("--content " + std::string(HF_TEST_FIXTURES) +
                        "/runtime --size 320x180 --frame-time 0.02 --seconds 0.5 --screenshot " + shot.string() +
                        "@5 --prefs " + temp_prefs());
  EXPECT_EQ(r.code, 1) << r.out;
  // The window steps at real time, so where the run ended is not fixed to the frame.
  EXPECT_TRUE(r.out.starts_with("hushfall: --screenshot " + shot.string() + "@5 was not written: the run ended at "))
      << r.out;
  EXPECT_TRUE(r.out.ends_with(" s of game time\n")) << r.out;
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
  EXPECT_FALSE(std::filesystem::exists(shot));
}

// With no sound device the libraries' own complaints stay out of sight, told loudly here, and
// the game says it once in its own words; --verbose lets them through for finding out why.
TEST(HushfallCli, NoSoundDeviceIsOneLineOfTheGamesOwn) {
  const std::string no_device = "HUSHFALL_AUDIO=openal ALSOFT_LOGLEVEL=3 ALSOFT_DRIVERS=no-such-driver ";
  Result quiet = run_command(no_device + std::string(HF_BINARY_DIR) + "/hushfall --headless --content " + HF_TEST_FIXTURES +
                             "/runtime --seconds 0.1 --prefs " + temp_prefs() + " 2>&1");
  EXPECT_EQ(quiet.code, 0) << quiet.out;
  EXPECT_EQ(quiet.out, "audio: no sound device; the game plays silently\n");
  Result verbose = run_command(no_device + std::string(HF_BINARY_DIR) + "/hushfall --headless --content " + HF_TEST_FIXTURES +
                               "/runtime --seconds 0.1 --verbose --prefs " + temp_prefs() + " 2>&1");
  EXPECT_NE(verbose.out.find("AL lib:"), std::string::npos) << verbose.out;
}
