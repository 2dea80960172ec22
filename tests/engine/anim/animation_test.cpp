// Clip animation: clip files, sampling, playing once and looping.
#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/anim/animation_system.h"
#include "engine/core/engine.h"
#include "engine/core/scene_builder.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "event_probe.h"
#include "support/scene_text.h"

namespace {

// Plays fixture clips on a Coffin object with a Lid child and checks poses, times and weights as
// the engine steps. play() poses the object at once; from then on the AnimationSystem added by the
// constructor moves the clips along, so nothing changes until run_for(), frames() or step_frame()
// is called. The expected numbers come from the clips: lid_close lowers the lid from y 1 to 0 over
// 2 s, lift raises it from 0 to 1 over 1 s, and sway slides the coffin itself in x, looping each
// second.
class AnimationTest : public hf::test::SceneTest {
 protected:
  AnimationTest() : SceneTest(fixture_content("anim")) {
    engine.add_system(std::make_unique<hf::AnimationSystem>());
  }
  // Hides the base's start() to add one frame, so a clip that plays automatically is already
  // running when this returns.
  void start(const std::string& yaml) {
    SceneTest::start(yaml);
    engine.step_frame();
  }
  hf::Animation& anim() { return *obj("Coffin").get_component<hf::Animation>(); }
  // Local to the coffin, so sway moving the coffin does not disturb the lid's readings.
  hf::Vec3 lid_position() { return obj("Coffin/Lid").transform().local_position(); }
};

// The lid rests at y 5, outside the 0 to 1 the clips give it, so a reading in that range shows
// that a clip has posed it.
constexpr const char* coffin = R"(
objects:
  - name: Coffin
    components:
      - {type: Animation, clips: [clips/lid_close.clip, clips/sway.clip, clips/lift.clip], play_automatically: false}
    children:
      - {name: Lid, position: [0, 5, 0]}
)";

TEST_F(AnimationTest, PlayingOnceRunsTheClipLengthAndEndsOnItsLastPose) {
  start(coffin);
  EXPECT_FALSE(anim().is_playing());
  EXPECT_FLOAT_EQ(anim().clip_length("lid_close"), 2.0f);
  ASSERT_TRUE(anim().play("lid_close"));
  EXPECT_NEAR(lid_position().y, 1.0f, 1e-5);  // posed at once at its first key
  engine.run_for(1.0);
  EXPECT_TRUE(anim().is_playing("lid_close"));
  // Half of the 2 s clip, so y is half way from 1 to 0. One frame moves the lid by about 0.008,
  // which the tolerance covers.
  EXPECT_NEAR(lid_position().y, 0.5f, 0.02f);
  // 2.05 s in all, just past the clip's end, so it has stopped by itself and left the lid on its
  // last key.
  engine.run_for(1.05);
  EXPECT_FALSE(anim().is_playing());
  EXPECT_NEAR(lid_position().y, 0.0f, 1e-5);
  EXPECT_NEAR(hf::angle_between(obj("Coffin/Lid").transform().local_rotation(), hf::Quat{1, 0, 0, 0}), 0, 0.01);
}

TEST_F(AnimationTest, TheDefaultClipIsSetThenPlayed) {
  start(coffin);
  // Listing clips does not choose a default, so play() without a name has nothing to start and
  // returns false.
  EXPECT_FALSE(anim().play());  // no default clip yet
  hf::AssetRef<hf::AnimationClip> close{"clips/lid_close.clip",
                                        hf::Assets::instance().load<hf::AnimationClip>("clips/lid_close.clip")};
  // Setting the default clip must not start it; that is left to the play() below.
  anim().set_clip(close);
  EXPECT_FALSE(anim().is_playing());
  ASSERT_TRUE(anim().play());
  EXPECT_TRUE(anim().is_playing("lid_close"));
  EXPECT_FLOAT_EQ(anim().clip_length(), 2.0f);
}

TEST_F(AnimationTest, ALoopingClipWrapsAndAStopKeepsThePose) {
  start(coffin);
  EXPECT_FLOAT_EQ(anim().clip_length("sway"), 1.0f);  // its last key
  ASSERT_TRUE(anim().play("sway"));
  // Two full passes and half of the third, where x is half way to 1.
  engine.run_for(2.5);
  EXPECT_TRUE(anim().is_playing());
  EXPECT_NEAR(obj("Coffin").transform().local_position().x, 0.5f, 0.02f);
  anim().stop();
  // Taken after the stop and compared 0.3 s later: stopping neither returns the coffin to its rest
  // position nor lets it move on.
  float held = obj("Coffin").transform().local_position().x;
  engine.run_for(0.3);
  EXPECT_FALSE(anim().is_playing());
  EXPECT_FLOAT_EQ(obj("Coffin").transform().local_position().x, held);
}

TEST_F(AnimationTest, UnknownClipsPlayNothing) {
  start(coffin);
  EXPECT_FALSE(anim().play("nope"));
  EXPECT_FALSE(anim().is_playing());
  // The length of a clip that is not there is 0, not an error.
  EXPECT_FLOAT_EQ(anim().clip_length("nope"), 0.0f);
}

TEST_F(AnimationTest, PlayAutomaticallyStartsTheDefaultClip) {
  // play_automatically is left out, so this also fixes its default as on.
  start(R"(
objects:
  - name: Coffin
    components: [{type: Animation, clip: clips/lid_close.clip}]
    children: [{name: Lid}]
)");
  EXPECT_TRUE(anim().is_playing("lid_close"));
}

TEST_F(AnimationTest, ABrokenClipFileNamesItsLine) {
  std::string error;
  // A clip that cannot be read gives null and fills the error with the file, the line and the form
  // the key should have had.
  auto clip = hf::AnimationClip::load(std::string(HF_TEST_FIXTURES) + "/anim/clips/broken.clip", error);
  EXPECT_EQ(clip, nullptr);
  EXPECT_NE(error.find("broken.clip:4:"), std::string::npos) << error;
  EXPECT_NE(error.find("[time, [x, y, z]]"), std::string::npos) << error;

  std::vector<hf::SceneError> errors;
  // The same broken file reached through a scene: the error must name the component and field that
  // asked for it.
  hf::build_scene_text("objects: [{name: A, components: [{type: Animation, clip: clips/broken.clip}]}]",
                       "test", errors);
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.front().text().find("Animation.clip"), std::string::npos) << errors.front().text();
}

TEST(ClipKeys, SampleLinearlyAndHoldTheEnds) {
  std::vector<hf::Vec3Key> keys{{0, {0, 0, 0}}, {1, {10, 0, 0}}, {3, {10, 20, 0}}};
  // Times outside the keys hold the nearest end: -1 gives the first key and 9 the last. Between
  // keys the value is linear: 0.25 of the way to 10 is 2.5, and time 2 lies half way between keys
  // 1 and 3, so y is 10 of 20.
  EXPECT_FLOAT_EQ(hf::sample_keys(keys, -1).x, 0);
  EXPECT_FLOAT_EQ(hf::sample_keys(keys, 0.25f).x, 2.5f);
  EXPECT_FLOAT_EQ(hf::sample_keys(keys, 2).y, 10);
  EXPECT_FLOAT_EQ(hf::sample_keys(keys, 9).y, 20);
}

}  // namespace

namespace {

TEST_F(AnimationTest, SpeedMinusOneFromTimeZeroStartsAtTheEndAndPlaysBackwards) {
  start(coffin);
  hf::AnimationState* close = anim().state("lid_close");
  ASSERT_NE(close, nullptr);
  // Set before play(), which looks at the speed to choose where to start: going backwards from
  // time 0 would end at once, so it begins at the clip's end, 2 s.
  close->speed = -1;
  ASSERT_TRUE(anim().play("lid_close"));
  EXPECT_FLOAT_EQ(close->time, 2.0f);
  EXPECT_NEAR(lid_position().y, 0.0f, 1e-5);  // its last key, at once
  engine.run_for(0.5);
  // 0.5 s back from 2 s is clip time 1.5, where the lid is at 0.25.
  EXPECT_NEAR(lid_position().y, 0.25f, 0.01f);
  engine.run_for(1.55);
  EXPECT_FALSE(anim().is_playing());
  EXPECT_NEAR(lid_position().y, 1.0f, 1e-5);  // ends on its first key
}

TEST_F(AnimationTest, SpeedAndWrapAreReadAtEverySample) {
  start(coffin);
  ASSERT_TRUE(anim().play("lid_close"));
  hf::AnimationState& close = *anim().state("lid_close");
  close.speed = 2;
  // At double speed 0.5 s of game time moves the clip on by 1 s.
  engine.run_for(0.5);
  EXPECT_NEAR(close.time, 1.0f, 0.02f);
  close.wrap = hf::WrapMode::loop;  // now it goes round instead of ending
  // Another second adds 2 s, making 3 in all. Wrapped into the 2 s clip that is 1, while the
  // normalized time keeps counting the passes: 3 / 2 = 1.5.
  engine.run_for(1.0);
  EXPECT_TRUE(anim().is_playing("lid_close"));
  EXPECT_NEAR(close.clip_time(), 1.0f, 0.04f);
  EXPECT_NEAR(close.normalized_time(), 1.5f, 0.02f);
}

TEST_F(AnimationTest, ReplayingRestartsAndAnUnknownNameWarnsOnceAndChangesNothing) {
  start(coffin);
  ASSERT_TRUE(anim().play("lid_close"));
  engine.run_for(1.0);
  ASSERT_TRUE(anim().play("lid_close"));
  // Playing a clip already under way starts it from the beginning, pose included, instead of
  // letting it run on.
  EXPECT_FLOAT_EQ(anim().time(), 0.0f);
  EXPECT_NEAR(lid_position().y, 1.0f, 1e-5);

  hf::LogCapture log;
  EXPECT_FALSE(anim().play("nope"));
  EXPECT_FALSE(anim().cross_fade("nope", 1));
  // One warning from each of the two failed calls. Neither disturbs the clip that is playing.
  EXPECT_EQ(log.count(hf::LogLevel::warning), 2);
  EXPECT_TRUE(log.contains(hf::LogLevel::warning, "'nope'"));
  EXPECT_TRUE(anim().is_playing("lid_close"));
}

TEST_F(AnimationTest, ClipsAreAddedUnderNewNamesAndStoppedOneByOne) {
  start(coffin);
  auto sway = hf::Assets::instance().load<hf::AnimationClip>("clips/sway.clip");
  anim().add_clip(sway, "rock");
  EXPECT_TRUE(anim().has_clip("rock"));
  EXPECT_TRUE(anim().has_clip("sway"));  // still there under its own name
  EXPECT_FALSE(anim().has_clip("roll"));
  EXPECT_FLOAT_EQ(anim().clip_length("rock"), 1.0f);

  ASSERT_TRUE(anim().play("lid_close"));
  ASSERT_TRUE(anim().cross_fade("rock", 1.0f));
  // A quarter of the way through the 1 s fade, both the outgoing and the incoming clip count as
  // playing.
  engine.run_for(0.25);
  EXPECT_TRUE(anim().is_playing("lid_close"));
  EXPECT_TRUE(anim().is_playing("rock"));
  // Stopping by name ends that clip alone; the one fading in carries on until the stop() without a
  // name.
  anim().stop("lid_close");
  EXPECT_FALSE(anim().is_playing("lid_close"));
  EXPECT_TRUE(anim().is_playing());
  anim().stop();
  EXPECT_FALSE(anim().is_playing());
}

TEST_F(AnimationTest, SettingTheDefaultClipAddsItAndPlayPlaysIt) {
  start(R"(
objects:
  - name: Coffin
    components: [{type: Animation, play_automatically: false}]
    children: [{name: Lid}]
)");
  auto lift = hf::Assets::instance().load<hf::AnimationClip>("clips/lift.clip");
  // The component starts with no clips, so set_clip must both add this one, under the name lift,
  // and make it the default.
  anim().set_clip({"clips/lift.clip", lift});
  EXPECT_TRUE(anim().has_clip("lift"));
  EXPECT_FALSE(anim().is_playing());
  ASSERT_TRUE(anim().play());
  EXPECT_TRUE(anim().is_playing("lift"));
}

TEST_F(AnimationTest, AQueuedClipStartsWhenThePlayingOneHasEnded) {
  start(coffin);
  ASSERT_TRUE(anim().play("lid_close"));
  ASSERT_TRUE(anim().play_queued("sway"));
  // Still short of lid_close's 2 s, so the queued clip has to wait; the 0.15 s below carries it
  // past the end.
  engine.run_for(1.9);
  EXPECT_TRUE(anim().is_playing("lid_close"));
  EXPECT_FALSE(anim().is_playing("sway"));
  engine.run_for(0.15);
  EXPECT_FALSE(anim().is_playing("lid_close"));
  EXPECT_TRUE(anim().is_playing("sway"));
  EXPECT_NEAR(lid_position().y, 0.0f, 1e-5);  // the lid kept the end of its clip
  // time() now speaks of sway, which began when lid_close ended at about 2 s and so has barely
  // started at 2.05 s.
  EXPECT_LT(anim().time(), 0.05f);
}

TEST_F(AnimationTest, AQueuedCrossFadeBlendsFromTheEndedClipsLastPose) {
  start(coffin);
  ASSERT_TRUE(anim().play("sway"));     // the coffin slides to x = 1 and back to 0 each second
  ASSERT_TRUE(anim().play_queued("lid_close"));
  ASSERT_TRUE(anim().cross_fade_queued("lift", 0.5f));  // after the lid has closed
  // Although sway loops, the queue waits only for its current pass to end: at 1 s lid_close takes
  // over. It then runs to about 3 s, when lift begins to fade in.
  engine.run_for(1.01);
  EXPECT_TRUE(anim().is_playing("lid_close"));
  EXPECT_FALSE(anim().is_playing("sway"));
  engine.run_for(2.05);
  EXPECT_TRUE(anim().is_playing("lift"));
  engine.run_for(0.25);
  // Half way through the fade: the closed lid (y 0) and the lift's lid (y near 0.5) share it.
  EXPECT_TRUE(anim().is_playing("lid_close"));
  EXPECT_GT(lid_position().y, 0.05f);
  EXPECT_LT(lid_position().y, 0.45f);
  engine.run_for(0.3);
  // The fade's 0.5 s are over, so the ended clip, which counted as playing while it was fading
  // out, is dropped.
  EXPECT_FALSE(anim().is_playing("lid_close"));
}

TEST_F(AnimationTest, ACrossFadeSharesTheWeightAndThePoseAlongItsLength) {
  start(coffin);
  ASSERT_TRUE(anim().play("lid_close"));  // y from 1 down to 0 over 2 s
  engine.run_for(0.5);
  hf::AnimationState& close = *anim().state("lid_close");
  hf::AnimationState& lift = *anim().state("lift");  // y from 0 up to 1 over 1 s
  lift.wrap = hf::WrapMode::loop;  // still playing when the fade is over
  ASSERT_TRUE(anim().cross_fade("lift", 1.0f));
  struct Case {
    int frames;  // of 1/60 s into the fade
    float close_weight, lift_weight;
  };
  int played = 0;
  for (Case c : {Case{15, 0.75f, 0.25f}, Case{30, 0.5f, 0.5f}, Case{45, 0.25f, 0.75f}}) {
    // The cases count frames from the start of the fade, so only the difference is run: 15 frames
    // each time.
    frames(c.frames - played);
    played = c.frames;
    SCOPED_TRACE(c.frames);
    // The weights always add up to 1: 15 frames are 0.25 s of the 1 s fade, so lift has 0.25 and
    // lid_close the other 0.75.
    EXPECT_NEAR(close.weight, c.close_weight, 1e-4);
    EXPECT_NEAR(lift.weight, c.lift_weight, 1e-4);
    // Works out the blend from the keys themselves. At 30 frames both lids are near y 0.5 with
    // weight 0.5 each, which gives about 0.5.
    float expected = close.weight * hf::sample_keys(close.clip().tracks[0].position, close.clip_time()).y +
                     lift.weight * hf::sample_keys(lift.clip().tracks[0].position, lift.clip_time()).y;
    EXPECT_NEAR(lid_position().y, expected, 1e-4);
  }
  // With the 45 frames already run this makes 63, past the 60 the fade lasts.
  engine.run_for(0.3);
  EXPECT_FALSE(anim().is_playing("lid_close"));
  EXPECT_FLOAT_EQ(lift.weight, 1.0f);
}

TEST_F(AnimationTest, EachAnimatedObjectIsWrittenOncePerFrame) {
  start(coffin);
  ASSERT_TRUE(anim().play("lid_close"));  // moves and turns the lid
  ASSERT_TRUE(anim().cross_fade("lift", 1.0f));  // so does this one
  hf::Transform& lid = obj("Coffin/Lid").transform();
  // Read after play() has already posed the lid, so that write is not counted.
  auto before = lid.change_stamp();
  frames(3);
  // Two clips both set position and rotation, yet the blend must reach the transform as a single
  // change per frame: 3 frames, 3 changes.
  EXPECT_EQ(lid.change_stamp() - before, 3u);
}

TEST_F(AnimationTest, TracksFindTheirObjectsAgainWhenTheHierarchyChanges) {
  start(coffin);
  ASSERT_TRUE(anim().play("lid_close"));
  engine.run_for(0.5);
  hf::GameObject& old_lid = obj("Coffin/Lid");
  // Detached before the new lid is made, so that Coffin/Lid names one object. The tracks must then
  // let go of the old one and drive the new.
  old_lid.transform().set_parent(nullptr);
  hf::GameObject& lid = engine.create_object("Lid", &obj("Coffin"));
  engine.run_for(0.5);
  // The old lid must stay where it was let go. The new one follows the clip from where it stands,
  // y 0.5 after 1 s in all.
  float held = old_lid.transform().local_position().y;
  EXPECT_NEAR(lid.transform().local_position().y, 0.5f, 0.02f);
  engine.run_for(0.5);
  EXPECT_FLOAT_EQ(old_lid.transform().local_position().y, held);
}

TEST_F(AnimationTest, ALengthZeroClipIsPlayingUntilTheNextFrameAndCallsOnce) {
  start(R"(
objects:
  - name: Coffin
    components:
      - {type: Animation, clips: [clips/blink.clip], play_automatically: false}
      - {type: AnimEventProbe}
)");
  ASSERT_TRUE(anim().play("blink"));
  EXPECT_TRUE(anim().is_playing("blink"));
  frames(1);
  EXPECT_FALSE(anim().is_playing());
  // Two more frames show that the clip's event is not called again once it has ended.
  frames(2);
  EXPECT_EQ(obj("Coffin").get_component<AnimEventProbe>()->heard, (std::vector<std::string>{"blink"}));
}

TEST_F(AnimationTest, AnimatingInThePhysicsStepPlaysWholeSteps) {
  start(R"(
objects:
  - name: Coffin
    components: [{type: Animation, clip: clips/sway.clip, animate_physics: true}]
)");
  // The first frame played 1/60 s: no physics step yet.
  EXPECT_FLOAT_EQ(anim().time(), 0.0f);
  engine.step_frame(0.05);  // 0.067 s in all: three steps of 0.02
  // The 0.007 s or so left over does not fill a step, so the clip stands at 0.06 rather than
  // 0.067.
  EXPECT_NEAR(anim().time(), 0.06f, 1e-5);
}

}  // namespace
