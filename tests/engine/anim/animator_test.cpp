// Animator: state machines of clips driven by parameters, from animator files.
#include <gtest/gtest.h>

#include "engine/anim/animation_system.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "support/scene_text.h"

namespace {

class AnimatorTest : public hf::test::SceneTest {
 protected:
  // Frames of 1/8 s, so clip times land exactly on their keys.
  static hf::Engine::Options eighths() {
    hf::Engine::Options o = fixture_content("anim");
    o.frame_time = 0.125;
    return o;
  }
  explicit AnimatorTest(hf::Engine::Options o = eighths()) : SceneTest(std::move(o)) {
    engine.add_system(std::make_unique<hf::AnimationSystem>());
  }
  void start_with(const std::string& controller) {
    start("objects:\n  - name: Figure\n    components: [{type: Animator, controller: " + controller +
          "}]\n    children: [{name: Lid}]\n");
  }
  hf::Animator& animator() { return comp<hf::Animator>("Figure"); }
  std::string current() { return name_of(animator().current_state()); }
  std::string next() { return name_of(animator().next_state()); }
  static std::string name_of(const hf::Animator::StateInfo& s) {
    for (const char* n : {"A", "B", "Idle", "Walk", "Run", "Stop", "Fall", "Wave"})
      if (s.is_name(n)) return n;
    return s.name_hash ? "?" : "-";
  }
};

TEST_F(AnimatorTest, ExitTimesLeaveAfterThePassAndTheNextStateShowsDuringTheFade) {
  start_with("animators/steps.animator");  // A: a 1 s loop; B: a 2 s clip; a 0.5 s fade A -> B
  struct Case {
    int frame;
    const char* current;
    const char* next;
  };
  int played = 0;
  for (Case c : {Case{1, "A", "-"}, Case{8, "A", "-"},  // A has played one pass by frame 8
                 Case{9, "A", "B"}, Case{11, "A", "B"},  // the fade takes frames 9 to 12
                 Case{12, "B", "-"}, Case{24, "B", "-"}, Case{25, "A", "-"}}) {
    frames(c.frame - played);
    played = c.frame;
    SCOPED_TRACE(c.frame);
    EXPECT_EQ(current(), c.current);
    EXPECT_EQ(next(), c.next);
    EXPECT_EQ(animator().in_transition(), std::string(c.next) != "-");
    if (c.frame == 9) {
      EXPECT_FLOAT_EQ(animator().current_state().normalized_time, 1.125f);
      EXPECT_FLOAT_EQ(animator().next_state().normalized_time, 0.0625f);  // 1/8 s of 2 s
      EXPECT_FLOAT_EQ(animator().next_state().length, 2.0f);
    }
  }
}

TEST_F(AnimatorTest, BoolsTriggersAndTransitionsFromAnyState) {
  start_with("animators/signals.animator");
  frames(1);
  EXPECT_EQ(current(), "Idle");
  EXPECT_FLOAT_EQ(animator().current_state().normalized_time, 0.0625f);  // its speed is 0.5

  animator().set_trigger("Wave");
  frames(1);
  EXPECT_EQ(current(), "Wave");
  frames(15);  // its 2 s clip reaches its end (played from the frame it was entered) ...
  EXPECT_EQ(current(), "Wave");
  frames(1);  // ... and is left for Idle in the next
  EXPECT_EQ(current(), "Idle");  // the trigger was used up: Wave is not taken again
  frames(4);
  EXPECT_EQ(current(), "Idle");

  animator().set_bool("Grounded", false);
  frames(6);
  EXPECT_EQ(current(), "Fall");  // taken once, not restarted every frame
  EXPECT_FLOAT_EQ(animator().current_state().normalized_time, 0.75f);
  animator().set_bool("Grounded", true);
  EXPECT_TRUE(animator().get_bool("Grounded"));
  frames(1);
  EXPECT_EQ(current(), "Idle");
}

TEST_F(AnimatorTest, UnknownParametersAndWrongTypesWarnAndChangeNothing) {
  start_with("animators/signals.animator");
  hf::LogCapture log;
  animator().set_float("Grounded", 3);
  animator().set_bool("Nope", true);
  EXPECT_FLOAT_EQ(animator().get_float("Wave"), 0);
  EXPECT_FLOAT_EQ(animator().get_float("Speed"), 0.5f);
  EXPECT_EQ(log.count(hf::LogLevel::warning), 3);
  EXPECT_TRUE(log.contains(hf::LogLevel::warning, "it is a bool, not a float"));
  EXPECT_TRUE(log.contains(hf::LogLevel::warning, "no such parameter"));
  EXPECT_TRUE(animator().get_bool("Grounded"));
}

TEST_F(AnimatorTest, ADisabledAnimatorHoldsStillAndStartsOverWhenEnabled) {
  start_with("animators/steps.animator");
  frames(10);
  EXPECT_EQ(next(), "B");
  animator().set_enabled(false);
  EXPECT_FALSE(animator().is_active_and_enabled());
  EXPECT_EQ(current(), "-");
  hf::Vec3 held = obj("Figure").transform().local_position();
  frames(4);
  EXPECT_EQ(obj("Figure").transform().local_position(), held);
  animator().set_enabled(true);
  EXPECT_TRUE(animator().is_active_and_enabled());
  EXPECT_EQ(current(), "A");  // in its default state at once, before it has played a frame
  EXPECT_FLOAT_EQ(animator().current_state().normalized_time, 0);
  frames(1);
  EXPECT_EQ(current(), "A");
  EXPECT_FLOAT_EQ(animator().current_state().normalized_time, 0.125f);
}

// What a script reads of the animator on its first start, before any frame has played, is the
// default state: a component that looks at the state as it starts finds the one it will see.
TEST_F(AnimatorTest, AnEnabledAnimatorIsInItsDefaultStateBeforeItsFirstFrame) {
  start_with("animators/steps.animator");
  EXPECT_EQ(current(), "A");
  EXPECT_EQ(next(), "-");
  EXPECT_FLOAT_EQ(animator().current_state().normalized_time, 0);
  frames(1);
  EXPECT_FLOAT_EQ(animator().current_state().normalized_time, 0.125f);
}

TEST(AnimatorStateHash, IsThe32BitFnv1aOfTheName) {
  EXPECT_EQ(hf::Animator::state_hash(""), 2166136261u);
  EXPECT_EQ(hf::Animator::state_hash("a"), 0xe40c292cu);
  EXPECT_EQ(hf::Animator::state_hash("foobar"), 0xbf9cf968u);
  hf::Animator::StateInfo walk{hf::Animator::state_hash("Walk")};
  EXPECT_TRUE(walk.is_name("Walk"));
  EXPECT_FALSE(walk.is_name("walk"));
  EXPECT_FALSE(hf::Animator::StateInfo{}.is_name(""));
}

TEST(AnimatorFile, UnknownClipsStatesAndParametersAreNamedAtTheirLines) {
  hf::Assets::instance().set_root(std::string(HF_TEST_FIXTURES) + "/anim");
  std::string error;
  auto c = hf::AnimatorController::load(std::string(HF_TEST_FIXTURES) + "/anim/animators/broken.animator", error);
  hf::Assets::instance().set_root(HUSHFALL_CONTENT_DIR);
  EXPECT_EQ(c, nullptr);
  for (const char* expected : {"broken.animator:6: state 'Walk': unknown clip 'clips/missing.clip'",
                               "broken.animator:8: to: unknown state 'Run' (states: Idle, Walk)",
                               "broken.animator:9: condition 'Speed > 1': unknown parameter 'Speed' (parameters: Velocity, Jump)",
                               "broken.animator:10: condition 'not Jump': 'Jump' is a trigger",
                               "broken.animator:11: a transition needs an exit_time or conditions",
                               "broken.animator:12: condition 'Velocity': 'Velocity' is a float"})
    EXPECT_NE(error.find(expected), std::string::npos) << expected << "\nin:\n" << error;
}

// The content's example: a figure that walks, runs and stops on its "Velocity".
class FigureAnimator : public AnimatorTest {
 protected:
  FigureAnimator() : AnimatorTest([] {
    hf::Engine::Options o;
    o.frame_time = 0.125;
    return o;
  }()) {}
};

TEST_F(FigureAnimator, WalksRunsAndStopsOnItsVelocity) {
  start(R"(
objects:
  - name: Figure
    components: [{type: Animator, controller: animators/figure.animator}]
    children:
      - {name: Body, children: [{name: Head}, {name: ArmL}, {name: ArmR}]}
      - {name: LegL}
      - {name: LegR}
)");
  struct Case {
    float velocity;
    int frames;
    const char* state;
  };
  for (Case c : {Case{0, 2, "Idle"}, Case{1.2f, 4, "Walk"}, Case{4, 4, "Run"}, Case{1.2f, 4, "Walk"},
                 Case{4, 4, "Run"}, Case{0, 2, "Stop"}, Case{0, 8, "Idle"}}) {
    animator().set_float("Velocity", c.velocity);
    frames(c.frames);
    SCOPED_TRACE(::testing::Message() << "Velocity " << c.velocity << " for " << c.frames << " frames");
    EXPECT_EQ(current(), c.state);
    EXPECT_FALSE(animator().in_transition());
  }
  // Standing, the legs are straight again.
  EXPECT_NEAR(hf::angle_between(obj("Figure/LegL").transform().local_rotation(), hf::Quat{1, 0, 0, 0}), 0, 0.5);
}

}  // namespace
