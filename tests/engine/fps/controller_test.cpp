// The player's legs on a real character controller: walking, running, steps, ramps, walls,
// jumps, and the view that rides at the eye without shaking.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/fps/first_person_controller.h"
#include "engine/input/key_code.h"
#include "engine/physics/character_controller.h"
#include "fps_world.h"

using fps_test::FpsWorld;
using fps_test::player_scene;

namespace {
float ground_speed(FpsWorld& w) {
  hf::Vec3 v = w.comp<hf::CharacterController>("Player").velocity();
  return glm::length(hf::Vec2{v.x, v.z});
}
}  // namespace

TEST(FirstPersonController, StandsOnTheFloorWithoutSinkingOrDrifting) {
  FpsWorld w(player_scene());
  w.run(2);
  hf::Vec3 p = w.position("Player");
  EXPECT_NEAR(p.y, 0, 0.03);
  EXPECT_NEAR(p.x, 0, 1e-4);
  EXPECT_NEAR(p.z, 0, 1e-4);
  EXPECT_TRUE(w.comp<hf::CharacterController>("Player").is_grounded());
}

TEST(FirstPersonController, WalksAtWalkingSpeedAndRunsWhileShiftIsHeld) {
  FpsWorld w(player_scene());
  w.frames(5);
  w.hold('w');
  w.run(1);
  EXPECT_NEAR(ground_speed(w), 2.2f, 0.05f);
  EXPECT_GT(w.position("Player").z, 1.9f);  // a short speed-up, then 2.2 m/s
  EXPECT_NEAR(w.position("Player").x, 0, 1e-3);

  w.hold(hf::key_left_shift);
  w.run(1);
  EXPECT_NEAR(ground_speed(w), 4.5f, 0.05f);
  EXPECT_TRUE(w.comp<hf::FirstPersonController>("Player").running());

  w.let_go(hf::key_left_shift);
  w.run(0.5);
  EXPECT_NEAR(ground_speed(w), 2.2f, 0.05f);
  EXPECT_FALSE(w.comp<hf::FirstPersonController>("Player").running());

  w.let_go('w');
  w.run(0.5);
  EXPECT_LT(ground_speed(w), 0.01f);
}

TEST(FirstPersonController, WalksWhereTheBodyFaces) {
  FpsWorld w(player_scene());
  w.obj("Player").transform().set_euler_angles({0, 90, 0});  // facing +X
  w.hold('w');
  w.hold('d');  // and stepping right, which is -Z now
  w.run(1);
  hf::Vec3 p = w.position("Player");
  EXPECT_GT(p.x, 1.0f);
  EXPECT_LT(p.z, -1.0f);
  EXPECT_NEAR(ground_speed(w), 2.2f, 0.05f);  // a diagonal is no faster
}

TEST(FirstPersonController, ClimbsAStepAndWalksOnAtTheSameSpeed) {
  FpsWorld w(player_scene(R"(
  - name: Step
    position: [0, 0.125, 4]
    components: [{type: BoxCollider, size: [4, 0.25, 6]}]
)"));
  w.hold('w');
  w.run(2);
  hf::Vec3 p = w.position("Player");
  EXPECT_GT(p.z, 4.0f);  // not held at the riser
  EXPECT_NEAR(p.y, 0.25f, 0.03f);
  EXPECT_NEAR(ground_speed(w), 2.2f, 0.05f);
}

TEST(FirstPersonController, WalksUpAndDownAStairWithoutLeavingTheTreads) {
  // Five 0.2 m steps up to a landing and five down again.
  std::string stair;
  for (int i = 0; i < 5; ++i) {
    float h = 0.2f * float(i + 1);
    stair += "  - {name: Up" + std::to_string(i) + ", position: [0, " + std::to_string(h / 2) + ", " +
             std::to_string(2 + 0.3f * i) + "], components: [{type: BoxCollider, size: [3, " +
             std::to_string(h) + ", 0.3]}]}\n";
  }
  stair += "  - {name: Landing, position: [0, 0.5, 4], components: [{type: BoxCollider, size: [3, 1, 0.6]}]}\n";
  for (int i = 0; i < 5; ++i) {
    float h = 0.2f * float(5 - i);
    stair += "  - {name: Down" + std::to_string(i) + ", position: [0, " + std::to_string(h / 2) + ", " +
             std::to_string(4.45f + 0.3f * i) + "], components: [{type: BoxCollider, size: [3, " +
             std::to_string(h) + ", 0.3]}]}\n";
  }
  FpsWorld w(player_scene(stair));
  w.hold('w');
  float highest = 0;
  bool airborne_going_down = false;
  for (int i = 0; i < 240 && w.position("Player").z < 7; ++i) {
    w.frames(1);
    highest = std::max(highest, w.position("Player").y);
    if (w.position("Player").z > 4.6f && w.position("Player").z < 5.8f &&
        !w.comp<hf::CharacterController>("Player").is_grounded())
      airborne_going_down = true;
  }
  EXPECT_GT(w.position("Player").z, 7.0f);  // over the top and down the far side
  EXPECT_NEAR(highest, 1.0f, 0.05f);
  EXPECT_FALSE(airborne_going_down);  // each tread is walked on, not jumped off
  w.run(0.5);
  EXPECT_NEAR(w.position("Player").y, 0, 0.03f);
}

TEST(FirstPersonController, WalksUpARampButNotUpAWallOfTheSameHeight) {
  FpsWorld w(player_scene(R"(
  - name: Ramp
    position: [-2, 0, 3]
    rotation: [-20, 0, 0]
    components: [{type: BoxCollider, size: [2, 0.2, 6]}]
  - name: Wall
    position: [2, 0.5, 2.5]
    components: [{type: BoxCollider, size: [2, 1, 1]}]
)"));
  w.obj("Player").transform().set_position({-2, 0, 0});
  w.hold('w');
  w.run(2.5);
  EXPECT_GT(w.position("Player").y, 0.8f);  // well up the ramp

  FpsWorld v(player_scene(R"(
  - name: Wall
    position: [0, 0.5, 2.5]
    components: [{type: BoxCollider, size: [2, 1, 1]}]
)"));
  v.hold('w');
  v.run(3);
  EXPECT_LT(v.position("Player").z, 2.0f - 0.35f + 0.01f);
  EXPECT_NEAR(v.position("Player").y, 0, 0.03f);
}

TEST(FirstPersonController, StopsAtAWallAndSlidesAlongItWhenWalkingAtAnAngle) {
  FpsWorld w(player_scene(R"(
  - name: Wall
    position: [0, 1.5, 3]
    components: [{type: BoxCollider, size: [20, 3, 0.4]}]
)"));
  w.hold('w');
  w.run(3);
  float front = 3 - 0.2f - 0.35f;
  EXPECT_LT(w.position("Player").z, front + 0.01f);
  EXPECT_GT(w.position("Player").z, front - 0.1f);
  w.obj("Player").transform().set_euler_angles({0, 45, 0});
  float x = w.position("Player").x;
  w.run(1);
  EXPECT_GT(w.position("Player").x - x, 1.0f);  // along the wall
  EXPECT_LT(w.position("Player").z, front + 0.01f);
}

TEST(FirstPersonController, JumpsAboutSixtyCentimetresAndLands) {
  FpsWorld w(player_scene());
  w.run(0.5);
  w.next_frame_input([](hf::Input& in) { in.press_key(hf::key_space); });
  w.frames(1);
  w.let_go(hf::key_space);
  float top = 0;
  bool jumping_seen = false;
  for (int i = 0; i < 90; ++i) {
    w.frames(1);
    top = std::max(top, w.position("Player").y);
    jumping_seen |= w.comp<hf::FirstPersonController>("Player").motion().jumping();
  }
  EXPECT_NEAR(top, 0.64f, 0.05f);
  EXPECT_TRUE(jumping_seen);
  EXPECT_NEAR(w.position("Player").y, 0, 0.03f);
  EXPECT_FALSE(w.comp<hf::FirstPersonController>("Player").motion().jumping());
}

TEST(FirstPersonController, ALowCeilingCutsAJumpShort) {
  FpsWorld w(player_scene(R"(
  - name: Ceiling
    position: [0, 2.1, 0]
    components: [{type: BoxCollider, size: [4, 0.2, 4]}]
)"));
  w.run(0.5);
  w.next_frame_input([](hf::Input& in) { in.press_key(hf::key_space); });
  float top = 0;
  for (int i = 0; i < 60; ++i) {
    w.frames(1);
    top = std::max(top, w.position("Player").y);
  }
  EXPECT_LT(top, 0.21f);  // head against the ceiling at 2.0 m
  EXPECT_NEAR(w.position("Player").y, 0, 0.03f);
}

TEST(FirstPersonController, FallsOffALedgeUnderGravity) {
  FpsWorld w(player_scene(R"(
  - name: Ledge
    position: [0, 2.5, 0]
    components: [{type: BoxCollider, size: [2, 1, 2]}]
)"));
  w.obj("Player").transform().set_position({0, 3, 0});
  w.run(0.3);
  EXPECT_NEAR(w.position("Player").y, 3, 0.03f);
  w.hold('w');
  w.run(2);
  EXPECT_NEAR(w.position("Player").y, 0, 0.03f);
  EXPECT_GT(w.position("Player").z, 2.0f);
}

TEST(FirstPersonController, TheViewRidesAtTheEyeAndGlidesBetweenPhysicsSteps) {
  FpsWorld w(player_scene());
  w.frames(1);
  EXPECT_NEAR(w.position("View").y, 1.6f, 0.03f);
  EXPECT_EQ(w.obj("View").transform().parent(), nullptr);  // beside the body, not under it
  w.hold('w');
  w.run(1);  // up to speed
  // Frames of 1/60 s over steps of 1/50 s: without blending, the view would stand still in
  // one frame in six and leap in the others.
  float last = w.position("View").z;
  for (int i = 0; i < 30; ++i) {
    w.frames(1);
    float z = w.position("View").z;
    EXPECT_NEAR(z - last, 2.2f / 60, 0.004f) << "frame " << i;
    last = z;
  }
  hf::Vec3 body = w.position("Player");
  EXPECT_NEAR(w.position("View").z, body.z, 2.2f * 0.02f + 1e-3f);  // at most one step behind
}

// Switched on, the head bob rocks the eye by about its height with each step and sways it to
// the side, and a stop settles it back at the eye; off (the default above) the view rides level.
TEST(FirstPersonController, TheHeadBobRocksTheViewWithTheStepsAndSettlesAtAStop) {
  FpsWorld w(player_scene());
  auto& legs = w.comp<hf::FirstPersonController>("Player");
  legs.head_bob.enabled = true;
  w.frames(1);
  w.hold('w');
  w.run(1);  // up to speed
  float low = 10, high = -10, widest = 0;
  for (int i = 0; i < 60; ++i) {
    w.frames(1);
    float rise = w.position("View").y - w.position("Player").y - 1.6f;
    low = std::min(low, rise), high = std::max(high, rise);
    widest = std::max(widest, std::abs(w.position("View").x - w.position("Player").x));
  }
  EXPECT_NEAR(high - low, legs.head_bob.height, 0.005f);
  EXPECT_GT(widest, legs.head_bob.sway / 2);
  EXPECT_LE(widest, legs.head_bob.sway + 1e-4f);
  w.let_go('w');
  w.run(1.5);
  EXPECT_NEAR(w.position("View").y - w.position("Player").y, 1.6f, 1e-3f);
  EXPECT_NEAR(w.position("View").x, w.position("Player").x, 1e-3f);
}

TEST(FirstPersonController, SettingTheBodysPositionTakesTheViewStraightThere) {
  FpsWorld w(player_scene());
  w.hold('w');
  w.run(1);
  w.obj("Player").transform().set_position({10, 0, 10});
  w.frames(1);
  hf::Vec3 view = w.position("View");
  EXPECT_NEAR(view.x, 10, 1e-3);
  EXPECT_NEAR(view.z, 10, 0.1);  // walked on a little from there, never from the old place
  EXPECT_NEAR(view.y, 1.6f, 0.03f);
}

TEST(FirstPersonController, TheTouchStickWalksTheBody) {
  FpsWorld w(player_scene(R"(
  - name: Joystick
    components: [{type: TouchJoystick}]
)"));
  w.comp<hf::FirstPersonController>("Player").joystick =
      hf::Ref<hf::TouchJoystick>(w.obj("Joystick").get_component<hf::TouchJoystick>());
  w.next_frame_input([](hf::Input& in) { in.begin_touch(7, {200, 150}); });
  w.frames(1);
  w.next_frame_input([](hf::Input& in) { in.move_touch(7, {200, 150 + 720 * 0.12f}); });  // full tilt
  w.run(1);
  EXPECT_NEAR(ground_speed(w), 2.2f, 0.05f);
  w.next_frame_input([](hf::Input& in) { in.end_touch(7); });
  w.run(0.5);
  EXPECT_LT(ground_speed(w), 0.01f);
}

// The HUD's controls have no colliders: a scene switches the stick off by disabling it.
TEST(FirstPersonController, TheStickSwitchedOffStopsTheWalkUntilAFingerComesDownAnew) {
  FpsWorld w(player_scene(R"(
  - name: Joystick
    components: [{type: TouchJoystick}]
)"));
  auto& stick = w.comp<hf::TouchJoystick>("Joystick");
  w.comp<hf::FirstPersonController>("Player").joystick = hf::Ref<hf::TouchJoystick>(&stick);
  auto steer = [&](std::int64_t finger) {
    w.next_frame_input([=](hf::Input& in) { in.begin_touch(finger, {200, 150}); });
    w.frames(1);
    w.next_frame_input([=](hf::Input& in) { in.move_touch(finger, {200, 150 + 720 * 0.12f}); });
    w.run(0.5);
  };
  steer(7);
  EXPECT_GT(ground_speed(w), 1);
  stick.set_enabled(false);
  w.run(0.5);
  EXPECT_EQ(stick.value(), hf::Vec2(0, 0));
  EXPECT_LT(ground_speed(w), 0.01f);
  stick.set_enabled(true);  // finger 7 is still down, but it is not the stick's any more
  w.run(0.5);
  EXPECT_LT(ground_speed(w), 0.01f);
  w.next_frame_input([](hf::Input& in) { in.end_touch(7); });
  w.frames(1);
  steer(8);
  EXPECT_GT(ground_speed(w), 1);
}
