// The simpler walking character of the demonstration scenes.
#include <gtest/gtest.h>

#include "engine/fps/character_motor.h"
#include "engine/input/key_code.h"
#include "engine/physics/character_controller.h"
#include "fps_world.h"

using fps_test::FpsWorld;

namespace {
// The floor box is 1 m thick around y = -0.5, so its top lies at y = 0. The capsule's centre at
// half its height puts the walker's origin at its feet, and its y reads directly as height above
// the floor.
const char* scene = R"(
objects:
  - name: Floor
    position: [0, -0.5, 0]
    components: [{type: BoxCollider, size: [60, 1, 60]}]
  - name: Walker
    components:
      - {type: CharacterController, radius: 0.35, height: 1.8, center: [0, 0.9, 0]}
      - {type: CharacterMotor, max_forward_speed: 6, max_backwards_speed: 3, max_sideways_speed: 4}
)";

// Each call builds its own world, so no speed carries over from the previous keys. Vertical
// velocity is left out of the length, as being pressed to the ground would add to it.
float speed_after_a_second(hf::KeyCode a, hf::KeyCode b = hf::key_none) {
  FpsWorld w(scene);
  w.hold(a);
  if (b != hf::key_none) w.hold(b);
  w.run(1);
  hf::Vec3 v = w.comp<hf::CharacterController>("Walker").velocity();
  return glm::length(hf::Vec2{v.x, v.z});
}
}  // namespace

TEST(CharacterMotor, EachDirectionHasItsOwnTopSpeed) {
  EXPECT_NEAR(speed_after_a_second('w'), 6, 0.05);
  EXPECT_NEAR(speed_after_a_second('s'), 3, 0.05);
  EXPECT_NEAR(speed_after_a_second('d'), 4, 0.05);
  // Diagonally forward and right: on the ellipse between 6 and 4 (4.99 m/s at 45 degrees).
  EXPECT_NEAR(speed_after_a_second('w', 'd'), 1 / std::sqrt(0.5f / 36 + 0.5f / 16), 0.05);
}

TEST(CharacterMotor, LoweredSpeedsSlowItDownAndWithoutControlItStands) {
  FpsWorld w(scene);
  auto& motor = w.comp<hf::CharacterMotor>("Walker");
  w.hold('w');
  motor.max_forward_speed = 3;
  w.run(1);
  EXPECT_NEAR(motor.velocity().z, 3, 0.05);
  // W stays held, so only the lost control can bring the walker to a stop.
  motor.can_control = false;
  w.run(1);
  EXPECT_NEAR(glm::length(motor.velocity()), 2, 0.05);  // only pressed to the ground
  EXPECT_LT(w.comp<hf::CharacterController>("Walker").velocity().z, 0.01f);
}

TEST(CharacterMotor, IsJumpingFromTheJumpUntilItLands) {
  FpsWorld w(scene);
  auto& motor = w.comp<hf::CharacterMotor>("Walker");
  // Lets the walker settle on the floor before the jump is asked for.
  w.run(0.2);
  EXPECT_FALSE(motor.is_jumping());
  w.next_frame_input([](hf::Input& in) { in.press_key(hf::key_space); });
  w.frames(3);
  EXPECT_TRUE(motor.is_jumping());
  EXPECT_GT(w.position("Walker").y, 0.01f);
  w.run(1.5);
  EXPECT_FALSE(motor.is_jumping());
  EXPECT_NEAR(w.position("Walker").y, 0, 0.03f);
}
