// The frame profile: the figures of a list of samples, the ring of the last frames, the
// counters, and what the engine feeds it. No timings are asserted.
#include <numeric>
#include <random>

#include "core_fixture.h"
#include "engine/core/frame_profile.h"

namespace {

// The summary lists counters by name, so the test finds this one's figures again under
// "test_widgets".
const hf::FrameCounter widgets("test_widgets");

// An endless sequence that waits for the next frame each time round, so the engine resumes it once
// a frame. That gives the engine test a known figure for sequences_resumed.
struct Ticker : hf::Component {
  void on_start() override { start_sequence(tick()); }
  hf::Sequence tick() {
    for (;;) co_await hf::next_frame();
  }
};
HF_COMPONENT(Ticker, "Ticker")

std::vector<double> one_to(int n) {
  std::vector<double> v(static_cast<size_t>(n));
  std::iota(v.begin(), v.end(), 1.0);
  // The fixed seed gives the same shuffle on each run, so a failure can be repeated.
  std::shuffle(v.begin(), v.end(), std::mt19937(7));  // the order must not matter
  return v;
}

}  // namespace

// Nearest rank takes a real sample and never interpolates: p99 is the value at rank ceil(0.99 * n)
// in sorted order. For 200 samples that is rank 198, for 3 samples ceil(2.97) = 3, the largest. In
// the spike case rank 99 of 100 is still a 1, while the mean is (99 + 1000) / 100 = 10.99.
TEST(FrameProfileSummary, MeanMedianNearestRankP99AndMax) {
  std::vector<double> spike(99, 1.0);
  spike.push_back(1000);
  struct Case {
    const char* what;
    std::vector<double> samples;
    double mean, median, p99, max;
  } cases[] = {
      {"none", {}, 0, 0, 0, 0},
      {"one", {5}, 5, 5, 5, 5},
      {"odd count", {3, 1, 2}, 2, 2, 3, 3},
      {"even count: the middle two", {4, 1, 3, 2}, 2.5, 2.5, 4, 4},
      {"1..100", one_to(100), 50.5, 50.5, 99, 100},
      {"1..200", one_to(200), 100.5, 100.5, 198, 200},
      {"one spike in 100 is above p99", spike, 10.99, 1, 1, 1000},
  };
  for (auto& c : cases) {
    hf::SampleSummary s = hf::summarize(c.samples);
    EXPECT_DOUBLE_EQ(s.mean, c.mean) << c.what;
    EXPECT_DOUBLE_EQ(s.median, c.median) << c.what;
    EXPECT_DOUBLE_EQ(s.p99, c.p99) << c.what;
    EXPECT_DOUBLE_EQ(s.max, c.max) << c.what;
  }
}

TEST(FrameProfile, KeepsTheNewestFramesAndCountsEachFrameAfresh) {
  hf::FrameProfile profile(3);
  // Asks for the newest frames up to the given number; the default is larger than any ring, so it
  // covers all frames kept.
  auto counted = [&](std::size_t frames = SIZE_MAX) {
    for (auto& [name, s] : profile.summary(frames).counters)
      if (name == "test_widgets") return s;
    ADD_FAILURE() << "no test_widgets counter";
    return hf::SampleSummary{};
  };
  // Frame n totals 2n. Five frames go through a ring of three, so the totals 2 and 4 have dropped
  // out by the end.
  for (int frame = 1; frame <= 5; ++frame) {
    profile.begin_frame();
    profile.add(widgets, frame);
    profile.add(widgets, frame);  // adds up within the frame
    profile.end_frame();
  }
  EXPECT_EQ(profile.summary().frames, 3u);
  EXPECT_DOUBLE_EQ(counted().mean, 8);  // 6, 8, 10
  EXPECT_DOUBLE_EQ(counted().max, 10);
  EXPECT_DOUBLE_EQ(counted(1).mean, 10);

  // Shrinking the ring must drop the oldest frame and keep the two newest, not start empty.
  profile.set_capacity(2);
  EXPECT_EQ(profile.summary().frames, 2u);
  EXPECT_DOUBLE_EQ(counted().mean, 9);  // 8, 10

  profile.begin_frame();  // nothing added: the counter starts again from zero
  profile.end_frame();
  profile.begin_frame();
  profile.add(widgets, 100);
  // Setting replaces what the frame had added so far: the total is 4, not 104.
  profile.set(widgets, 4);
  profile.end_frame();
  EXPECT_DOUBLE_EQ(counted().max, 4);
  EXPECT_DOUBLE_EQ(counted().median, 2);  // 0 and 4

  // A phase the frames never entered took no time.
  EXPECT_DOUBLE_EQ(profile.summary().phases[size_t(hf::FramePhase::scene_build)].max, 0);
}

class EngineProfileTest : public CoreTest {};

TEST_F(EngineProfileTest, EveryFrameIsSampledWithTheEnginesCounters) {
  start("objects: [{name: A, components: [{type: Ticker}]}, {name: B}, {name: C}]");
  frames(10);
  hf::ProfileSummary s = engine.profile().summary();
  EXPECT_EQ(s.frames, 10u);
  // The summary holds its counters as pairs of name and figures; the map allows lookup by name.
  std::map<std::string, hf::SampleSummary> counters(s.counters.begin(), s.counters.end());
  // Presence is checked by itself, because operator[] below would quietly insert zero figures for
  // a missing name.
  for (const char* name : {"objects", "sequences_resumed", "on_frame_components", "on_late_frame_components",
                           "on_physics_step_components", "on_gui_components"})
    EXPECT_TRUE(counters.count(name)) << name;
  // No object comes or goes during the ten frames, so the number alive now is also the median.
  EXPECT_DOUBLE_EQ(counters["objects"].median, double(hf::GameObject::alive()));
  EXPECT_DOUBLE_EQ(counters["sequences_resumed"].median, 1);  // the ticker, once a frame
  EXPECT_DOUBLE_EQ(counters["sequences_resumed"].max, 1);
}
