// Timed sequences and delayed calls.
#include "core_fixture.h"

namespace {

struct Stepper : hf::Component {
  std::vector<std::string> steps;
  // Writes the step with its frame, so mark("begin") in frame 1 gives "begin@1" and one comparison
  // covers both order and timing.
  double mark(const char* s) {
    steps.push_back(fmt::format("{}@{}", s, hf::frame_count()));
    return 0;
  }
  hf::Sequence two_waits(double a, double b) {
    mark("begin");
    co_await hf::wait(a);
    mark("after-a");
    co_await hf::wait(b);
    mark("after-b");
  }
  hf::Sequence child() {
    mark("child-begin");
    co_await hf::wait(0.1);
    mark("child-end");
  }
  // The child's first step runs inside the parent's own start, and the parent resumes one frame
  // after the child has ended.
  hf::Sequence parent() {
    mark("parent-begin");
    co_await hf::run(child());
    mark("parent-end");
  }
  // Has no end of its own, so it ticks once a frame from the frame after its start until something
  // stops it.
  hf::Sequence forever() {
    for (;;) {
      co_await hf::next_frame();
      mark("tick");
    }
  }
  hf::Sequence at_end_of_frame() {
    co_await hf::end_of_frame();
    mark("end-of-frame");
  }
  int pings = 0;
  void Ping() { ++pings; }
  // Wants an argument that call_later does not supply, which gives the warning test an operation
  // that exists but cannot be called.
  void Scale(float) {}
  void Early() { mark("early"); }
  void Later() { mark("later"); }
  void Soon() { mark("soon"); }
  // Delayed calls find their target by these names, so a method left out here could not be reached
  // by call_later.
  static void describe(hf::Describe<Stepper>& d) {
    d.op("Early", &Stepper::Early);
    d.op("Later", &Stepper::Later);
    d.op("Soon", &Stepper::Soon);
    d.op("Ping", &Stepper::Ping);
    d.op("Scale", &Stepper::Scale);
  }
};
HF_COMPONENT(Stepper, "Stepper")

class SequenceTest : public CoreTest {
 protected:
  void SetUp() override {
    start("objects: [{name: S, components: [{type: Stepper}]}, {name: Other}]");
    // Every frame number expected below counts from here, with the clock at 1/60 s.
    frames(1);  // frame 1
  }
  // Looks the component up on each call, so it must not be used once S is destroyed or the scene
  // replaced.
  Stepper& s() { return comp<Stepper>("S"); }
};

}  // namespace

TEST_F(SequenceTest, FirstStepRunsAtOnceAndWaitsCountGameTime) {
  s().start_sequence(s().two_waits(0.5, 0.25));
  EXPECT_EQ(s().steps, (std::vector<std::string>{"begin@1"}));
  frames(30);  // started at frame 1 (now 1/60): due at now >= 31/60, frame 31
  EXPECT_EQ(s().steps.size(), 2u);
  EXPECT_EQ(s().steps[1], "after-a@31");
  // The second wait counts from the resume at frame 31: 0.25 s is 15 frames, so it ends at frame
  // 46.
  frames(15);
  EXPECT_EQ(s().steps.back(), "after-b@46");
}

TEST_F(SequenceTest, AWaitOfZeroResumesNextFrame) {
  // A negative wait acts like zero: each gives up the current frame and resumes in the next.
  s().start_sequence(s().two_waits(0, -1));
  EXPECT_EQ(s().steps.size(), 1u);
  frames(1);
  EXPECT_EQ(s().steps.back(), "after-a@2");
  frames(1);
  EXPECT_EQ(s().steps.back(), "after-b@3");
}

TEST_F(SequenceTest, ChildSequencesAreWaitedFor) {
  s().start_sequence(s().parent());
  EXPECT_EQ(s().steps, (std::vector<std::string>{"parent-begin@1", "child-begin@1"}));
  frames(6);  // 0.1 s after frame 1 is frame 7
  EXPECT_EQ(s().steps.back(), "child-end@7");
  frames(1);
  EXPECT_EQ(s().steps.back(), "parent-end@8");
}

TEST_F(SequenceTest, StopByNameHandleAndAll) {
  s().start_sequence("loop", s().forever());
  // A second sequence under the same name joins the first and does not replace it, so three tick
  // in frame 2.
  s().start_sequence("loop", s().forever());
  hf::SequenceHandle other = s().start_sequence(s().forever());
  frames(1);
  EXPECT_EQ(s().steps.size(), 3u);
  s().stop_sequences("loop");
  frames(1);
  EXPECT_EQ(s().steps.size(), 4u);  // only the unnamed one ticks
  s().stop_sequence(other);
  frames(1);
  EXPECT_EQ(s().steps.size(), 4u);
  // Started in frame 4, it logs both begin steps at once. Nothing may follow them in the 20 frames
  // after the stop.
  s().start_sequence(s().parent());
  s().stop_all_sequences();  // the child goes with its parent
  frames(20);
  EXPECT_EQ(s().steps.back(), "child-begin@4");
}

TEST_F(SequenceTest, SequencesEndWhenTheObjectIsDeactivatedAndDoNotResume) {
  s().start_sequence(s().forever());
  frames(1);
  obj("S").set_active(false);
  // Both switches happen with no frame between them, so the sequence must end in the deactivation
  // itself. A check made at the next frame would find the object active again.
  obj("S").set_active(true);
  frames(3);
  EXPECT_EQ(s().steps.size(), 1u);
  EXPECT_EQ(engine.scheduler().count_running(s()), 0);
}

TEST_F(SequenceTest, StartingOnAnInactiveObjectWarnsAndDoesNothing) {
  hf::LogCapture log;
  obj("S").set_active(false);
  EXPECT_FALSE(s().start_sequence(s().forever()));
  EXPECT_TRUE(log.contains(hf::LogLevel::warning, "cannot start a sequence"));
}

TEST_F(SequenceTest, EndOfFrameWaitsResumeAfterTheGuiPass) {
  s().start_sequence(s().at_end_of_frame());
  EXPECT_EQ(s().steps.size(), 0u);
  frames(1);
  EXPECT_EQ(s().steps.back(), "end-of-frame@2");
}

TEST_F(SequenceTest, DelayedCallsSurviveStoppingSequencesButNotDestruction) {
  s().call_later("Ping", 0.5);
  s().stop_all_sequences();
  // 0.5 s from frame 1 falls due at frame 31, and this runs to frame 32.
  frames(31);
  EXPECT_EQ(s().pings, 1);
  s().call_later("Ping", 0.1);
  // A Ref turns false when its target goes, so it can be tested after the destroy, when s() can no
  // longer be called.
  hf::Ref<Stepper> ref(&s());
  engine.destroy(obj("S"));
  frames(10);
  EXPECT_FALSE(ref);  // destroyed before the call was due; nothing crashed
}

TEST_F(SequenceTest, DelayedCallsFireByTheirTimeAndThoseDueTogetherInTheOrderMade) {
  // All are made in frame 1, out of time order. At 60 frames a second 0.05 s is 3 frames and 0.2 s
  // is 12, giving frames 4 and 13. The repeated requests are kept apart, and each one fires.
  s().call_later("Later", 0.2);
  s().call_later("Early", 0.05);
  s().call_later("Soon", 0);  // not in the frame it was made in
  s().call_later("Later", 0.2);
  s().call_later("Early", 0.05);
  hf::GameObject& other = obj("Other");
  auto& gone = other.add_component<Stepper>();
  gone.call_later("Ping", 0.05);
  // Only the component is destroyed, not its object, and that is enough to drop its call.
  engine.destroy(gone);
  frames(20);
  EXPECT_EQ(s().steps, (std::vector<std::string>{"soon@2", "early@4", "early@4", "later@13", "later@13"}));
  EXPECT_EQ(engine.scheduler().pending_calls(), 0u);
}

TEST_F(SequenceTest, ADelayedCallThatCannotRunWarnsOnceSayingWhy) {
  struct Case {
    const char* op;
    const char* warning;
  } cases[] = {{"Nope", "has no operation 'Nope'"}, {"Scale", "does not fit"}};
  for (const Case& c : cases) {
    // A new capture for each case covers both the request and the frames after it, so a warning
    // given at both moments would count as two.
    hf::LogCapture log;
    s().call_later(c.op, 0.1);
    frames(10);
    EXPECT_EQ(log.count(hf::LogLevel::warning), 1) << c.op;
    EXPECT_TRUE(log.contains(hf::LogLevel::warning, c.warning)) << c.op;
  }
}

TEST_F(SequenceTest, SequencesEndWithTheScene) {
  s().start_sequence(s().forever());
  start("objects: [{name: New}]");
  // Checked before any frame of the new scene has run, so the old sequences must be gone as soon
  // as start returns.
  EXPECT_EQ(engine.scheduler().size(), 0u);
}
