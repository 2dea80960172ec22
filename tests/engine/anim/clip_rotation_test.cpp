// Rotation keys are quaternions: Euler keys are turned into them as a clip is read, and
// every blend (between keys, or between clips in a cross-fade) takes the shorter arc.
#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/anim/animation_system.h"
#include "engine/core/transform.h"
#include "support/scene_text.h"

namespace {

struct TurnCase {
  float from_yaw, to_yaw, at;
  float expected_yaw;  // the yaw reached along the shorter arc
};

TEST(ClipRotation, KeysBlendAlongTheShorterArc) {
  // Blending the plain numbers would turn 350 to 10 through 180. The shorter arc is 20 degrees
  // across zero, so a quarter of the way is 350 + 5 = 355, and three quarters of the way back from
  // 10 is 10 - 15 = -5, the same heading as 355.
  for (TurnCase c : {TurnCase{350, 10, 0.5f, 0}, TurnCase{350, 10, 0.25f, 355},
                     TurnCase{10, 350, 0.75f, 355}, TurnCase{0, 90, 0.5f, 45},
                     TurnCase{170, -170, 0.5f, 180}}) {
    SCOPED_TRACE(::testing::Message() << c.from_yaw << " -> " << c.to_yaw << " at " << c.at);
    std::vector<hf::QuatKey> keys{{0, hf::euler(0, c.from_yaw, 0)}, {1, hf::euler(0, c.to_yaw, 0)}};
    EXPECT_NEAR(hf::angle_between(hf::sample_keys(keys, c.at), hf::euler(0, c.expected_yaw, 0)), 0, 0.01);
  }
}

TEST(ClipRotation, EulerAndQuaternionKeysAreReadAsQuaternions) {
  hf::AnimationClip clip;
  std::vector<std::string> errors;
  // The number of values decides how a key is read: three are Euler angles in degrees, four a
  // quaternion with w last. 0.7071068 is the sine and cosine of 45 degrees, half the angle, so the
  // second key is a 90 degree turn about x. Two values fit neither form.
  hf::AnimationClip::read(YAML::Load("tracks:\n"
                                     "  - path: ''\n"
                                     "    rotation: [[0, [0, 0, -90]], [1, [0.7071068, 0, 0, 0.7071068]]]\n"
                                     "  - path: Bad\n"
                                     "    rotation: [[0, [1, 2]]]\n"),
                          clip, [&](const YAML::Node&, const std::string& m) { errors.push_back(m); });
  // The track with the bad key is still added; only the error tells of it.
  ASSERT_EQ(clip.tracks.size(), 2u);
  const auto& keys = clip.tracks[0].rotation;
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_NEAR(hf::angle_between(keys[0].value, hf::euler(0, 0, -90)), 0, 0.01);
  EXPECT_NEAR(hf::angle_between(keys[1].value, hf::angle_axis(90, {1, 0, 0})), 0, 0.01);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("[x, y, z, w]"), std::string::npos) << errors[0];
}

class ClipRotationPlay : public hf::test::SceneTest {
 protected:
  ClipRotationPlay() : SceneTest(fixture_content("anim")) {
    engine.add_system(std::make_unique<hf::AnimationSystem>());
  }
};

TEST_F(ClipRotationPlay, ACrossFadeBetweenTwoHeadingsTurnsTheShortWay) {
  start(R"(
objects:
  - name: Head
    components: [{type: Animation, clips: [clips/turn.clip], play_automatically: false}]
)");
  auto& anim = comp<hf::Animation>("Head");
  auto turn = hf::Assets::instance().load<hf::AnimationClip>("clips/turn.clip");
  anim.add_clip(turn, "left");   // held at 350 degrees
  anim.add_clip(turn, "right");  // held at 10 degrees
  for (const char* side : {"left", "right"}) {
    // At speed 0 each state stays at the time it is given, so only the fade weights change during
    // the test.
    anim.state(side)->speed = 0;
    anim.state(side)->wrap = hf::WrapMode::hold;
  }
  ASSERT_TRUE(anim.play("left"));  // stops (and rewinds) the others
  // Set after play("left"), which would have rewound it to 0 and left both sides at 350 degrees.
  anim.state("right")->time = 1;
  ASSERT_TRUE(anim.cross_fade("right", 1.0f));
  frames(30);
  // Halfway from 350 to 10 the short way is 0 degrees, the identity, written here with w first.
  // The long way would end up facing 180.
  EXPECT_NEAR(hf::angle_between(obj("Head").transform().local_rotation(), hf::Quat{1, 0, 0, 0}), 0, 0.5);
  EXPECT_NEAR(obj("Head").transform().local_scale().x, 2, 1e-4);  // 1 and 3 in equal shares
}

}  // namespace
