/*
 * Turns the controller's contacts into a level velocity on the body that was hit.
 */
#include "player/fps_interaction.h"

#include "engine/physics/controller_hit.h"
#include "engine/physics/rigidbody.h"

namespace game {

void FPSInteraction::on_controller_hit(const hf::ControllerHit& hit) {
  hf::Rigidbody* body = hit.rigidbody;
  if (!body || body->is_kinematic()) return;
  if (hit.move_direction.y < -0.3f) return;  // coming down onto it
  // Replaces the velocity instead of adding to it, so vertical speed is zeroed too: direction (1,
  // 0, 0) at pushPower 2 gives (2, 0, 0).
  body->set_velocity(hf::Vec3{hit.move_direction.x, 0, hit.move_direction.z} * pushPower);
}

}  // namespace game

HF_COMPONENT(game::FPSInteraction, "FPSInteraction")
