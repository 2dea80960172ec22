/*
 * Builds the Bullet hinge that the physics step asks a joint for, and reads its angle back. Joint
 * frames arrive with X as the axis and are turned to suit Bullet; angles are degrees outside and
 * radians inside.
 */
#include "engine/physics/hinge_joint.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/physics_world.h"

namespace hf {

namespace {
// Bullet's hinge turns about its frame's Z axis; ours about X. A quarter turn about Y takes
// one to the other.
btTransform hinge_frame(const btTransform& x_frame) {
  // Multiplying on the right turns the frame about its own Y: +90 degrees carries Z (0, 0, 1) to X
  // (1, 0, 0).
  return x_frame * btTransform(btQuaternion(btVector3(0, 1, 0), SIMD_HALF_PI));
}
}  // namespace

std::unique_ptr<btTypedConstraint> HingeJoint::make_constraint(btRigidBody& a, btRigidBody* b,
                                                               const btTransform& in_a,
                                                               const btTransform& in_b) const {
  std::unique_ptr<btHingeConstraint> hinge;
  if (b)
    hinge = std::make_unique<btHingeConstraint>(a, *b, hinge_frame(in_a), hinge_frame(in_b));
  else
    hinge = std::make_unique<btHingeConstraint>(a, hinge_frame(in_a));
  if (useLimits) hinge->setLimit(glm::radians(limits.min), glm::radians(limits.max));
  return hinge;
}

float HingeJoint::angle() const {
  // The cast holds because make_constraint builds nothing but btHingeConstraint.
  auto* hinge = static_cast<btHingeConstraint*>(link_constraint());
  return hinge ? glm::degrees(static_cast<float>(hinge->getHingeAngle())) : 0.0f;
}

void HingeJoint::describe(Describe<HingeJoint>& d) {
  Joint::describe(d);
  d.field("useLimits", &HingeJoint::useLimits);
  d.field("limits", &HingeJoint::limits);
}

HF_COMPONENT(HingeJoint, "HingeJoint")

}  // namespace hf
