// Joints: a hinge that swings within its limits, a cone that holds a hanging body, and joints
// whose bodies come and go.
#include "engine/physics/cone_twist_joint.h"
#include "engine/physics/hinge_joint.h"
#include "physics_fixture.h"

namespace {

using hf::Vec3;

// A 2 m bar lying along +X, hinged to the world at its left end about Z: it falls like a
// drawbridge, turning down about the hinge.
std::string drawbridge(const std::string& hinge) {
  return R"(
objects:
  - name: Bar
    position: [1, 3, 0]
    components:
      - {type: BoxCollider, size: [2, 0.2, 0.2]}
      - {type: Rigidbody, mass: 1}
      - {type: HingeJoint, anchor: [-1, 0, 0], axis: [0, 0, 1])" + hinge + R"(}
)";
}

class Joints : public PhysicsTest {
 protected:
  Vec3 at(const std::string& path) { return obj(path).transform().position(); }
  // The bar's turn about Z, in degrees (0 level, negative falling clockwise).
  float bar_pitch() {
    Vec3 along = obj("Bar").transform().rotation() * Vec3(1, 0, 0);
    return glm::degrees(std::atan2(along.y, along.x));
  }
};

TEST_F(Joints, AHingeHoldsItsAnchorAndStopsAtItsLimit) {
  struct Case {
    std::string hinge;
    float lowest;  // the furthest it turns, degrees
  } cases[] = {
      {", useLimits: true, limits: {min: -30, max: 30}", -30},
      {"", -180},  // free: it swings through hanging down, up to the other side
  };
  for (auto& c : cases) {
    start(drawbridge(c.hinge));
    float lowest = 0, drift = 0;
    for (int i = 0; i < 100; ++i) {
      steps(1);
      float pitch = bar_pitch();
      if (pitch > 90) pitch -= 360;  // past the far side, still turning the same way
      lowest = std::min(lowest, pitch);
      Vec3 hinge_point = obj("Bar").transform().transform_point({-1, 0, 0});
      drift = std::max(drift, glm::distance(hinge_point, Vec3(0, 3, 0)));
    }
    EXPECT_NEAR(lowest, c.lowest, 4) << c.hinge;
    EXPECT_LT(drift, 0.03f) << c.hinge;
    EXPECT_NEAR(obj("Bar").transform().position().z, 0, 1e-3f) << c.hinge;  // it turns about Z only
  }
  start(drawbridge(", useLimits: true, limits: {min: -30, max: 30}"));
  steps(200);
  EXPECT_NEAR(comp<hf::HingeJoint>("Bar").angle(), -30, 3);
}

const char* kChain = R"(
objects:
  - name: Hook
    position: [0, 4, 0]
    components:
      - {type: BoxCollider, size: [0.2, 0.2, 0.2]}
      - {type: Rigidbody, isKinematic: true}
  - name: Weight
    position: [1, 4, 0]
    components:
      - {type: SphereCollider, radius: 0.2}
      - {type: Rigidbody, mass: 1}
      - {type: ConeTwistJoint, connectedBody: Hook, anchor: [-1, 0, 0], axis: [-1, 0, 0],
         swingLimit1: 100, swingLimit2: 100, twistLimit: 30}
)";

TEST_F(Joints, AConeJointKeepsAWeightOnItsCordAndItSwingsDown) {
  start(kChain);
  steps(50);
  EXPECT_NEAR(glm::distance(at("Weight"), at("Hook")), 1, 0.05f);
  EXPECT_LT(at("Weight").y, 3.5f);  // it swung down from level
  EXPECT_TRUE(comp<hf::ConeTwistJoint>("Weight").is_active_constraint());
}

TEST_F(Joints, ABodyThatGoesTakesItsConstraintAndOneThatReturnsGetsItBack) {
  start(kChain);
  steps(10);
  obj("Hook").set_active(false);  // the connected body leaves the world
  steps(1);
  EXPECT_FALSE(comp<hf::ConeTwistJoint>("Weight").is_active_constraint());
  float before = at("Weight").y;
  steps(20);
  EXPECT_LT(at("Weight").y, before - 0.5f);  // falling freely
  obj("Hook").set_active(true);
  steps(1);
  EXPECT_TRUE(comp<hf::ConeTwistJoint>("Weight").is_active_constraint());
  engine.destroy(obj("Hook"));  // gone for good, mid-simulation
  steps(5);
  EXPECT_FALSE(comp<hf::ConeTwistJoint>("Weight").is_active_constraint());
  engine.destroy(obj("Weight"));
  steps(2);
}

}  // namespace
