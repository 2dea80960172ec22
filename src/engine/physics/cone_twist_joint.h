#pragma once
// A ball joint with a cone: the body may swing away from `axis` by up to `swingLimit1`
// (about the frame's Y axis) and `swingLimit2` (about its Z axis) and twist about `axis` by up
// to `twistLimit`, all in degrees: a shoulder, a hip, a neck.
#include "engine/physics/joint.h"

namespace hf {

class ConeTwistJoint final : public Joint {
 public:
  float swingLimit1 = 45;
  float swingLimit2 = 45;
  float twistLimit = 20;

  std::unique_ptr<btTypedConstraint> make_constraint(btRigidBody& a, btRigidBody* b, const btTransform& in_a,
                                                     const btTransform& in_b) const override;
  static void describe(Describe<ConeTwistJoint>& d);
};

}  // namespace hf
