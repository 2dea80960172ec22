/*
 * Notes a jump press and places the view once a frame, and walks the body in physics steps by
 * handing a wanted velocity to the shared motion. The press waits in a flag between the two, since
 * a frame may pass without a step. Without a CharacterController on the object a step does
 * nothing.
 */
#include "engine/fps/character_motor.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"

namespace hf {

void CharacterMotor::describe(Describe<CharacterMotor>& d) {
  d.field("max_forward_speed", &CharacterMotor::max_forward_speed);
  d.field("max_backwards_speed", &CharacterMotor::max_backwards_speed);
  d.field("max_sideways_speed", &CharacterMotor::max_sideways_speed);
  d.field("can_control", &CharacterMotor::can_control);
  d.field("walking", &CharacterMotor::walking);
  d.field("view", &CharacterMotor::view);
  d.field("eye_height", &CharacterMotor::eye_height);
}

void CharacterMotor::on_frame() {
  if (can_control && input().button_down("Jump")) jump_asked_ = true;
  if (view) view->set_position(transform().position() + Vec3{0, eye_height, 0});
}

float CharacterMotor::max_speed_towards(Vec2 direction) const {
  float ahead = direction.y >= 0 ? max_forward_speed : max_backwards_speed;
  // The point of the ellipse with half-axes (sideways, ahead) in that direction.
  float x = direction.x / std::max(max_sideways_speed, 1e-4f);
  float y = direction.y / std::max(ahead, 1e-4f);
  // Dividing the direction by this length puts it on the ellipse. With 5 sideways and 6 ahead, the
  // diagonal (0.707, 0.707) gives 1 / sqrt(0.0200 + 0.0139), about 5.4 m/s.
  float scale = std::sqrt(x * x + y * y);
  return scale > 0 ? 1 / scale : 0;
}

void CharacterMotor::on_physics_step() {
  auto* controller = get_component<CharacterController>();
  if (!controller) return;
  Vec2 move{0, 0};
  if (can_control) move = {input().axis("Horizontal"), input().axis("Vertical")};
  // A stick pushed halfway walks at half speed, while two keys held together, of length 1.41,
  // count as 1.
  float amount = std::min(glm::length(move), 1.f);
  Vec3 wanted{0, 0, 0};
  if (amount > 0) {
    Vec2 direction = glm::normalize(move);
    Vec3 local{direction.x, 0, direction.y};
    Vec3 world = transform().transform_direction(local);
    world.y = 0;
    if (glm::length(world) > 0) wanted = glm::normalize(world) * max_speed_towards(direction) * amount;
  }
  motion_.step(*controller, walking, wanted, jump_asked_ && can_control, float(delta_time()));
  // Cleared even when control is off, so a press from before does not become a jump once control
  // returns.
  jump_asked_ = false;
}

}  // namespace hf

HF_COMPONENT(hf::CharacterMotor, "CharacterMotor")
