// Clip events: each fires once per pass at its time, from long frames, loops and backwards
// play too, and reaches the animated object's components as a call by name.
#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/anim/animation_system.h"
#include "engine/core/log.h"
#include "event_probe.h"
#include "support/scene_text.h"

namespace {

// A one-second clip with events a, b, c, d at 0, 0.25, 0.5 and 1.
std::shared_ptr<hf::AnimationClip> four_events() {
  // Built in memory rather than loaded, so the stepping tests need no engine, scene or clip file.
  // Events sit on both ends, 0 and the full length, because those are the times that a wrap or a
  // change of direction could drop or fire twice.
  auto clip = std::make_shared<hf::AnimationClip>();
  clip->length = 1;
  for (auto [t, name] : {std::pair{0.0f, "a"}, {0.25f, "b"}, {0.5f, "c"}, {1.0f, "d"}})
    clip->events.push_back({t, "Knock", hf::Value(name)});
  return clip;
}

struct StepCase {
  const char* what;
  hf::WrapMode wrap;
  float start;
  // A negative step plays backwards, so a case that begins with one starts at 1, the clip's end.
  std::vector<float> steps;
  const char* heard;  // the events in order; '|' after each step that ended a pass
};

class EventSteps : public ::testing::TestWithParam<StepCase> {};

// The state is stepped directly, with no animation system. Events arrive through the callback
// while step() runs, and its return value adds the bar afterwards, so a step that crosses several
// ends still leaves one bar, behind everything it fired.
TEST_P(EventSteps, FireOncePerPassInTheOrderPassed) {
  const StepCase& c = GetParam();
  hf::AnimationState state("knocks", four_events());
  state.wrap = c.wrap;
  state.time = c.start;
  std::string heard;
  for (float step : c.steps) {
    bool ended = state.step(step, [&](const hf::ClipEvent& e) {
      std::string name;
      e.arg.get(name);
      heard += name;
    });
    if (ended) heard += "|";
  }
  EXPECT_EQ(heard, c.heard);
}

// A step fires the events from where it starts up to, but not including, where it lands, unless it
// lands on the end of a pass. With steps of 0.5 the first gives a and b, the second c and d with
// the bar, the third a and b again. Backwards by 0.6 from 1, the first step gives d and c and
// stops at 0.4; the second gives b and a, wraps to 0.8 and passes d once more. A held clip reports
// an ended pass on every further step, but fires nothing again.
INSTANTIATE_TEST_SUITE_P(
    Clip, EventSteps,
    ::testing::Values(
        StepCase{"OnceInEighths", hf::WrapMode::once, 0, std::vector<float>(8, 0.125f), "abcd|"},
        StepCase{"OnceInOneLongStep", hf::WrapMode::once, 0, {3}, "abcd|"},
        StepCase{"OnceBackwardsFromTheEnd", hf::WrapMode::once, 1, {-0.3f, -0.3f, -0.5f}, "dcba|"},
        StepCase{"LoopOverTwoPassesInOneStep", hf::WrapMode::loop, 0, {2.1f}, "abcdabcda|"},
        StepCase{"LoopLandingOnItsEnds", hf::WrapMode::loop, 0, {0.5f, 0.5f, 0.5f}, "abcd|ab"},
        StepCase{"LoopBackwards", hf::WrapMode::loop, 1, {-0.6f, -0.6f}, "dcbad|"},
        StepCase{"HoldFiresItsEndOnce", hf::WrapMode::hold, 0, {1.5f, 1, 1}, "abcd|||"}),
    [](const auto& info) { return std::string(info.param.what); });

class ClipEventsTest : public hf::test::SceneTest {
 protected:
  ClipEventsTest() : SceneTest(fixture_content("anim")) {
    engine.add_system(std::make_unique<hf::AnimationSystem>());
  }
  void start_door() {
    start(R"(
objects:
  - name: Door
    components:
      - {type: Animation, clips: [clips/knocks.clip], play_automatically: false}
      - {type: AnimEventProbe}
)");
    // With play_automatically off this frame fires no event, so each test begins with an empty
    // probe.
    frames(1);
  }
  hf::Animation& anim() { return comp<hf::Animation>("Door"); }
  AnimEventProbe& probe() { return comp<AnimEventProbe>("Door"); }
};

TEST_F(ClipEventsTest, ALongFrameCallsEveryEventItJumpsOverInOrder) {
  start_door();
  ASSERT_TRUE(anim().play("knocks"));
  // 0.3 lies between b and c, so exactly two events are due.
  engine.step_frame(0.3);  // over a (0) and b (0.25)
  EXPECT_EQ(probe().heard, (std::vector<std::string>{"a", "b"}));
  while (probe().heard.size() == 2 && anim().time() < 1) frames(1);
  EXPECT_EQ(probe().heard.size(), 3u);
  // c at 0.5 came in the frame that reached it.
  EXPECT_GE(anim().time(), 0.5f);
  // The loop stops at the first frame that adds an event, so a time less than one 60 Hz frame past
  // 0.5 shows that c was not late.
  EXPECT_LT(anim().time(), 0.5f + 1.0f / 60);
  engine.run_for(1);
  EXPECT_EQ(probe().heard, (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_FALSE(anim().is_playing());
}

TEST_F(ClipEventsTest, PlayingBackwardsCallsThemInReverse) {
  start_door();
  // The speed is set before play(), and d is expected first, so playing has to begin at the clip's
  // end.
  anim().state("knocks")->speed = -1;
  ASSERT_TRUE(anim().play("knocks"));
  engine.run_for(1.1);
  EXPECT_EQ(probe().heard, (std::vector<std::string>{"d", "c", "b", "a"}));
}

TEST_F(ClipEventsTest, AnEventNobodyAnswersIsAnError) {
  start(R"(
objects:
  - name: Door
    components: [{type: Animation, clip: clips/knocks.clip}]
)");
  // No probe sits on this Door, and the clip starts by itself. Its event at 0 falls due within the
  // two frames captured here.
  hf::LogCapture log;
  frames(2);
  EXPECT_TRUE(log.contains(hf::LogLevel::error, "Knock"));
}

TEST(ClipEventFile, EventsAreReadInTimeOrderAndCheckedAgainstTheLength) {
  hf::AnimationClip clip;
  std::vector<std::string> errors;
  // YAML marks count lines from zero, hence the + 1.
  auto sink = [&](const YAML::Node& at, const std::string& m) {
    errors.push_back(std::to_string(at.Mark().line + 1) + ": " + m);
  };
  // The later event is written first, so the order checked below can only come from sorting by
  // time.
  hf::AnimationClip::read(YAML::Load("length: 1\n"
                                     "events:\n"
                                     "  - {time: 0.5, call: Late, arg: 3}\n"
                                     "  - {time: 0.1, call: Early}\n"),
                          clip, sink);
  ASSERT_TRUE(errors.empty()) << errors.front();
  ASSERT_EQ(clip.events.size(), 2u);
  EXPECT_EQ(clip.events[0].call, "Early");
  EXPECT_TRUE(clip.events[0].arg.empty());
  int arg = 0;
  EXPECT_TRUE(clip.events[1].arg.get(arg));
  EXPECT_EQ(arg, 3);

  hf::AnimationClip bad;
  hf::AnimationClip::read(YAML::Load("length: 1\n"
                                     "events:\n"
                                     "  - {time: 2, call: After}\n"
                                     "  - {time: 0.5}\n"
                                     "  - {time: 0.5, call: Ok, when: now}\n"),
                          bad, sink);
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_NE(errors[0].find("4: an event is"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("5: unknown event key 'when'"), std::string::npos) << errors[1];
  EXPECT_NE(errors[2].find("after the clip's end"), std::string::npos) << errors[2];
}

}  // namespace
