/*
 * Carries a velocity from one physics step to the next and turns it into a single controller move:
 * the horizontal part eases towards the wanted speed, while a jump, the press to the ground or
 * gravity settles the vertical part.
 */
#include "engine/fps/character_motion.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"

namespace hf {

namespace {
Vec2 towards(Vec2 current, Vec2 target, float max_change) {
  Vec2 gap = target - current;
  float length = glm::length(gap);
  return length <= max_change || length == 0 ? target : current + gap / length * max_change;
}
}  // namespace

void CharacterMotion::step(CharacterController& controller, const WalkSettings& settings,
                           Vec3 wanted, bool jump, float dt) {
  bool grounded = controller.is_grounded();
  // With the default settings and a 0.02 s step this is 0.5 m/s on the ground and 0.15 m/s in the
  // air.
  float change = settings.acceleration * dt * (grounded ? 1 : settings.air_control);
  Vec2 ground = towards({velocity_.x, velocity_.z}, {wanted.x, wanted.z}, change);
  velocity_.x = ground.x;
  velocity_.z = ground.y;

  // While the body still rises, a grounded report just after take-off does not end the jump.
  if (grounded && velocity_.y <= 0) jumping_ = false;
  if (grounded && jump) {
    velocity_.y = settings.jump_speed;
    jumping_ = true;
  } else if (grounded && velocity_.y <= 0) {
    velocity_.y = -settings.stick_to_ground;
  } else {
    velocity_.y += gravity().y * settings.gravity_multiplier * dt;
  }

  CollisionFlags flags = controller.move(velocity_ * dt);
  if (flags.above && velocity_.y > 0) velocity_.y = 0;
}

}  // namespace hf
