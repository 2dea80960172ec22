#pragma once
// A hinge: the bodies turn about `axis` through the anchor, like a door or a knee. With
// `useLimits` the angle stays within `limits` (degrees, 0 where the joint was made; positive
// turns the body about +axis by the right-hand rule).
#include "engine/physics/joint.h"

namespace hf {

struct JointLimits {
  float min = 0;
  float max = 0;
  static void describe(Describe<JointLimits>& d) {
    d.field("min", &JointLimits::min).min(-180).max(180);
    d.field("max", &JointLimits::max).min(-180).max(180);
  }
};

class HingeJoint final : public Joint {
 public:
  bool useLimits = false;
  JointLimits limits;

  // The hinge's angle now, in degrees (0 without a constraint).
  float angle() const;

  std::unique_ptr<btTypedConstraint> make_constraint(btRigidBody& a, btRigidBody* b, const btTransform& in_a,
                                                     const btTransform& in_b) const override;
  static void describe(Describe<HingeJoint>& d);
};

}  // namespace hf
