// Clip animation: clip files, sampling, playing once and looping.
#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/anim/animation_system.h"
#include "engine/core/engine.h"
#include "engine/core/scene_builder.h"
#include "engine/core/transform.h"
#include "support/scene_text.h"

namespace {

class AnimationTest : public hf::test::SceneTest {
 protected:
  AnimationTest() : SceneTest(fixture_content("anim")) {
    engine.add_system(std::make_unique<hf::AnimationSystem>());
  }
  void start(const std::string& yaml) {
    SceneTest::start(yaml);
    engine.step_frame();
  }
  hf::Animation& anim() { return *obj("Coffin").get_component<hf::Animation>(); }
  hf::Vec3 lid_position() { return obj("Coffin/Lid").transform().local_position(); }
};

constexpr const char* coffin = R"(
objects:
  - name: Coffin
    components:
      - {type: Animation, clips: [clips/lid_close.clip, clips/sway.clip], play_automatically: false}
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
  EXPECT_NEAR(lid_position().y, 0.5f, 0.02f);
  engine.run_for(1.05);
  EXPECT_FALSE(anim().is_playing());
  EXPECT_NEAR(lid_position().y, 0.0f, 1e-5);
  EXPECT_NEAR(hf::angle_between(obj("Coffin/Lid").transform().local_rotation(), hf::Quat{1, 0, 0, 0}), 0, 0.01);
}

TEST_F(AnimationTest, TheDefaultClipIsSetThenPlayed) {
  start(coffin);
  EXPECT_FALSE(anim().play());  // no default clip yet
  hf::AssetRef<hf::AnimationClip> close{"clips/lid_close.clip",
                                        hf::Assets::instance().load<hf::AnimationClip>("clips/lid_close.clip")};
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
  engine.run_for(2.5);
  EXPECT_TRUE(anim().is_playing());
  EXPECT_NEAR(obj("Coffin").transform().local_position().x, 0.5f, 0.02f);
  anim().stop();
  float held = obj("Coffin").transform().local_position().x;
  engine.run_for(0.3);
  EXPECT_FALSE(anim().is_playing());
  EXPECT_FLOAT_EQ(obj("Coffin").transform().local_position().x, held);
}

TEST_F(AnimationTest, UnknownClipsPlayNothing) {
  start(coffin);
  EXPECT_FALSE(anim().play("nope"));
  EXPECT_FALSE(anim().is_playing());
  EXPECT_FLOAT_EQ(anim().clip_length("nope"), 0.0f);
}

TEST_F(AnimationTest, PlayAutomaticallyStartsTheDefaultClip) {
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
  auto clip = hf::AnimationClip::load(std::string(HF_TEST_FIXTURES) + "/anim/clips/broken.clip", error);
  EXPECT_EQ(clip, nullptr);
  EXPECT_NE(error.find("broken.clip:4:"), std::string::npos) << error;
  EXPECT_NE(error.find("[time, [x, y, z]]"), std::string::npos) << error;

  std::vector<hf::SceneError> errors;
  hf::build_scene_text("objects: [{name: A, components: [{type: Animation, clip: clips/broken.clip}]}]",
                       "test", errors);
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.front().text().find("Animation.clip"), std::string::npos) << errors.front().text();
}

TEST(ClipKeys, SampleLinearlyAndHoldTheEnds) {
  std::vector<hf::Vec3Key> keys{{0, {0, 0, 0}}, {1, {10, 0, 0}}, {3, {10, 20, 0}}};
  EXPECT_FLOAT_EQ(hf::sample_keys(keys, -1).x, 0);
  EXPECT_FLOAT_EQ(hf::sample_keys(keys, 0.25f).x, 2.5f);
  EXPECT_FLOAT_EQ(hf::sample_keys(keys, 2).y, 10);
  EXPECT_FLOAT_EQ(hf::sample_keys(keys, 9).y, 20);
}

}  // namespace
