// A height-field collider: a ball dropped on it lands on the ground, and the nearest point to
// something above is straight down on the ground, inside when under it, at the edge when
// beyond it; the object's scale stretches it.
#include "engine/physics/heightfield_collider.h"

#include "physics_fixture.h"

namespace {

// A 4 x 4 m ramp rising along +x from 0 to 2 m, on 3 x 3 corners, on an object that may be
// scaled.
class HeightfieldTest : public PhysicsTest {
 protected:
  hf::HeightfieldCollider& ramp(hf::Vec3 scale = {1, 1, 1}) {
    start("objects:\n  - name: Ramp\n  - name: Ball\n    position: [1, 5, 0]\n"
          "    components: [{type: SphereCollider, radius: 0.25}, {type: Rigidbody}]\n");
    obj("Ramp").transform().set_local_scale(scale);
    auto& c = obj("Ramp").add_component<hf::HeightfieldCollider>();
    c.set_grid(3, 3, {2, 2}, {0, 1, 2, 0, 1, 2, 0, 1, 2});
    return c;
  }
};

TEST_F(HeightfieldTest, ADroppedBallLandsOnTheGroundAndNeverSinksThroughIt) {
  ramp();
  bool landed = false;
  for (int i = 0; i < 150; ++i) {
    steps(1);
    hf::Vec3 p = obj("Ball").transform().position();
    if (p.x <= -2 || p.x >= 2) break;  // rolled off the ramp's foot
    float ground = (p.x + 2) / 2;
    ASSERT_GT(p.y, ground + 0.2f) << "step " << i << " at x " << p.x;
    landed = landed || p.y < ground + 0.35f;
  }
  EXPECT_TRUE(landed);
}

TEST_F(HeightfieldTest, TheNearestPointIsTheGroundBelow) {
  struct Case {
    const char* what;
    hf::Vec3 scale, from, nearest;
  } cases[] = {
      {"above the middle", {1, 1, 1}, {0, 5, 0.5f}, {0, 1, 0.5f}},
      {"under the ground", {1, 1, 1}, {1, 0.5f, 0}, {1, 0.5f, 0}},
      {"beyond the high edge", {1, 1, 1}, {6, 3, 0}, {2, 2, 0}},
      {"stretched twice along x and up", {2, 2, 1}, {2, 9, 0}, {2, 3, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hf::Vec3 q = ramp(c.scale).closest_point(c.from);
    EXPECT_NEAR(glm::distance(q, c.nearest), 0, 1e-4f) << q.x << ", " << q.y << ", " << q.z;
  }
}

}  // namespace
