/*
 * Builds the Bullet constraint for a joint that limits swing and twist, from two bodies and a
 * frame in each, or from one body and its own frame. The limits are kept in degrees and converted
 * as the constraint is made.
 */
#include "engine/physics/cone_twist_joint.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/physics_world.h"

namespace hf {

std::unique_ptr<btTypedConstraint> ConeTwistJoint::make_constraint(btRigidBody& a, btRigidBody* b,
                                                                   const btTransform& in_a,
                                                                   const btTransform& in_b) const {
  // Bullet's cone twists about its frame's X axis, as ours does.
  std::unique_ptr<btConeTwistConstraint> cone;
  // Without a second body, Bullet holds `a` to a fixed frame in the world, and `in_b` goes unused.
  if (b)
    cone = std::make_unique<btConeTwistConstraint>(a, *b, in_a, in_b);
  else
    cone = std::make_unique<btConeTwistConstraint>(a, in_a);
  cone->setLimit(glm::radians(swingLimit1), glm::radians(swingLimit2), glm::radians(twistLimit));
  return cone;
}

void ConeTwistJoint::describe(Describe<ConeTwistJoint>& d) {
  Joint::describe(d);
  d.field("swingLimit1", &ConeTwistJoint::swingLimit1).min(0).max(180);
  d.field("swingLimit2", &ConeTwistJoint::swingLimit2).min(0).max(180);
  d.field("twistLimit", &ConeTwistJoint::twistLimit).min(0).max(180);
}

HF_COMPONENT(ConeTwistJoint, "ConeTwistJoint")

}  // namespace hf
