// The character controller: steps, slopes, sliding along walls, hits with what it runs into,
// and teleporting when its object is put somewhere.
#include "physics_fixture.h"

namespace {

using hf::Vec3;

// A floor whose top is at y = 0 and a 2 m tall walker standing on it at the origin.
const std::string kGround = R"(
objects:
  - name: Floor
    position: [0, -0.5, 0]
    components: [{type: BoxCollider, size: [40, 1, 40]}]
  - name: Walker
    components:
      - {type: CharacterController, center: [0, 1, 0]}
      - {type: PhysicsListener}
)";

class Walking : public PhysicsTest {
 public:
  void start_with(const std::string& extra) { start(kGround + extra); }
  hf::CharacterController& walker() { return comp<hf::CharacterController>("Walker"); }
  Vec3 feet() { return obj("Walker").transform().position(); }
  // Walks the way a first-person player does: a steady pace, and gravity once off the ground.
  void walk(Vec3 velocity, double seconds) {
    float fall = 0;
    for (double t = 0; t < seconds - 1e-9; t += kStep) {
      fall = walker().is_grounded() ? -1.0f : fall - 9.81f * static_cast<float>(kStep);
      walker().move((velocity + Vec3(0, fall, 0)) * static_cast<float>(kStep));
      steps(1);
    }
  }
  const std::vector<hf::ControllerHit>& hits() { return comp<probe::PhysicsListener>("Walker").hits; }
  const hf::ControllerHit* hit_on(const std::string& name) {
    for (auto& h : hits())
      if (h.object->name() == name) return &h;
    return nullptr;
  }
};

TEST_F(Walking, StepsUpToTheStepOffsetAreClimbed) {
  struct Case {
    float rise;
    bool climbs;
  };
  for (Case c : {Case{0.1f, true}, Case{0.25f, true}, Case{0.45f, false}}) {
    SCOPED_TRACE(c.rise);
    start_with(fmt::format(R"(
  - name: Step
    position: [0, {}, 3]
    components: [{{type: BoxCollider, size: [4, {}, 2]}}]
)", c.rise / 2, c.rise));
    walk({0, 0, 2}, 2);
    if (c.climbs) {
      EXPECT_NEAR(feet().y, c.rise, 0.03f);
      EXPECT_GT(feet().z, 2.5f);
    } else {
      EXPECT_NEAR(feet().y, 0, 0.03f);
      EXPECT_NEAR(feet().z, 2 - 0.5f, 0.05f);  // against the face, a radius away
    }
    EXPECT_TRUE(walker().is_grounded());
  }
}

// A ceiling lower than the walker's height plus its step offset is walked under as long as the
// capsule fits beneath it: lifting by the step must not turn the ceiling's edge into a wall.
// Under the ceiling a step is climbed if the capsule still fits on top of it. Some walks go
// slantwise into a wall and slide along it under the ceiling's edge.
TEST_F(Walking, LowCeilingsAreWalkedUnderAndStepsBeneathThemClimbedWhereTheCapsuleFits) {
  struct Case {
    float ceiling;    // height of the ceiling's underside, which begins at z = 2
    float step_rise;  // 0: no step; else a step under the ceiling from z = step_at on
    float step_at;
    bool passes;
    bool along_wall = false;
  };
  for (Case c : {Case{1.9f, 0, 0, false},  // lower than the walker: its edge is a wall
                 Case{2.05f, 0, 0, true}, Case{2.15f, 0, 0, true}, Case{2.25f, 0, 0, true},
                 Case{2.35f, 0, 0, true}, Case{2.05f, 0, 0, true, true},
                 Case{2.2f, 0.1f, 3.5f, true},    // a step well inside
                 Case{2.2f, 0.1f, 2.0f, true},    // a step right below the ceiling's edge
                 Case{2.2f, 0.1f, 2.0f, true, true},
                 Case{2.2f, 0.25f, 3.5f, false}}) {  // the capsule would not fit on it
    SCOPED_TRACE(fmt::format("ceiling {} step {} at {}{}", c.ceiling, c.step_rise, c.step_at,
                             c.along_wall ? " along a wall" : ""));
    std::string extra = fmt::format(R"(
  - name: Ceiling
    position: [0, {}, 6]
    components: [{{type: BoxCollider, size: [4, 0.5, 8]}}]
)", c.ceiling + 0.25f);
    if (c.step_rise > 0)
      extra += fmt::format(R"(
  - name: Step
    position: [0, {}, {}]
    components: [{{type: BoxCollider, size: [4, {}, 8]}}]
)", c.step_rise / 2, c.step_at + 4, c.step_rise);
    if (c.along_wall)
      extra += R"(
  - name: Wall
    position: [1.5, 1, 0]
    components: [{type: BoxCollider, size: [1, 4, 40]}]
)";
    start_with(extra);
    walk({c.along_wall ? 1.0f : 0.0f, 0, 2}, 2.5);
    if (c.passes) {
      EXPECT_GT(feet().z, 4.5f);
      EXPECT_NEAR(feet().y, c.step_rise, 0.03f);
    } else {
      // Stopped short of the face: a radius away, or less where the capsule's rounded top
      // meets the ceiling's edge; not perched on the step's rim.
      float face = c.step_rise > 0 ? c.step_at : 2;
      EXPECT_GT(feet().z, face - 0.55f);
      EXPECT_LT(feet().z, face - 0.3f);
      EXPECT_NEAR(feet().y, 0, 0.03f);
    }
    EXPECT_TRUE(walker().is_grounded());
  }
}

TEST_F(Walking, SlopesUpToTheLimitAreWalkedAndSteeperOnesStopTheWalk) {
  struct Case {
    float degrees;
    bool climbs;
  };
  for (Case c : {Case{30, true}, Case{40, true}, Case{60, false}}) {
    SCOPED_TRACE(c.degrees);
    // A long plank rising towards +Z; its top meets the floor just before z = 5.
    start_with(fmt::format(R"(
  - name: Ramp
    position: [0, 0, 5]
    rotation: [{}, 0, 0]
    components: [{{type: BoxCollider, size: [4, 0.2, 8]}}]
)", -c.degrees));
    walk({0, 0, 2}, 4);
    if (c.climbs) {
      EXPECT_GT(feet().y, 1.5f);
    } else {
      Vec3 stopped = feet();
      EXPECT_NEAR(stopped.y, 0, 0.05f);
      EXPECT_LT(stopped.z, 5);
      walk({0, 0, 2}, 0.5);
      EXPECT_NEAR(glm::distance(feet(), stopped), 0, 0.01f);
      EXPECT_TRUE(hit_on("Ramp"));
    }
  }
}

TEST_F(Walking, AWalkIntoAWallSlidesAlongIt) {
  start_with(R"(
  - name: Wall
    position: [1.5, 1, 0]
    components: [{type: BoxCollider, size: [1, 2, 20]}]
)");
  walk({2, 0, 2}, 1);
  EXPECT_NEAR(feet().x, 1 - 0.5f, 0.03f);  // a radius from the wall's face
  EXPECT_GT(feet().z, 1.8f);                // most of the forward part of the walk survives
  EXPECT_TRUE(walker().collision_flags().sides);
  const hf::ControllerHit* wall = hit_on("Wall");
  ASSERT_TRUE(wall);
  EXPECT_NEAR(wall->normal.x, -1, 1e-3);
  EXPECT_EQ(wall->rigidbody, nullptr);
  EXPECT_NEAR(glm::length(walker().velocity() - Vec3(0, 0, 2)), 0, 0.1f);  // sliding, not pushing
}

// A loose crate ahead of the walker.
const char* kCrate = R"(
  - name: Crate
    position: [0, 0.5, 2]
    components:
      - {type: BoxCollider}
      - {type: Rigidbody, mass: 5}
)";

TEST_F(Walking, RunningIntoABodyReportsItAndLeavesThePushToTheCaller) {
  start_with(kCrate);
  steps(20);  // let the crate settle
  Vec3 crate_at = obj("Crate").transform().position();
  walk({0, 0, 2}, 1);
  const hf::ControllerHit* hit = hit_on("Crate");
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->rigidbody, &comp<hf::Rigidbody>("Crate"));
  EXPECT_EQ(hit->collider, &comp<hf::BoxCollider>("Crate"));
  EXPECT_EQ(hit->controller, &walker());
  EXPECT_NEAR(glm::distance(hit->move_direction, Vec3(0, 0, 1)), 0, 1e-3);  // a pusher shoves this
  EXPECT_NEAR(hit->normal.z, -1, 1e-3);
  EXPECT_NEAR(hit->point.z, 1.5f, 0.05f);
  EXPECT_NEAR(feet().z, 1.5f - 0.5f, 0.05f);
  EXPECT_NEAR(glm::distance(obj("Crate").transform().position(), crate_at), 0, 0.01f);
}

TEST_F(Walking, LandingOnABodyFromAboveReportsADownwardMoveAndDoesNotShoveIt) {
  start_with(kCrate);
  steps(20);
  Vec3 crate_at = obj("Crate").transform().position();
  obj("Walker").transform().set_position({0, 2, 2});
  walk({0, 0, 0}, 1);
  const hf::ControllerHit* hit = hit_on("Crate");
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->rigidbody, &comp<hf::Rigidbody>("Crate"));
  EXPECT_NEAR(hit->move_direction.y, -1, 1e-3);  // from above: a pusher leaves it be
  EXPECT_NEAR(hit->normal.y, 1, 1e-3);
  EXPECT_NEAR(feet().y, 1, 0.03f);  // standing on top
  EXPECT_TRUE(walker().is_grounded());
  EXPECT_NEAR(glm::length(comp<hf::Rigidbody>("Crate").velocity()), 0, 0.01f);
  EXPECT_NEAR(glm::distance(obj("Crate").transform().position(), crate_at), 0, 0.01f);
}

TEST_F(Walking, SettingThePositionTeleportsWithoutASweep) {
  start_with(R"(
  - name: Wall
    position: [0, 1, 3]
    components: [{type: BoxCollider, size: [20, 2, 1]}]
)");
  walk({0, 0, 1}, 0.2);
  obj("Walker").transform().set_position({0, 0, 6});  // through the wall
  walk({0, 0, 1}, 0.2);
  EXPECT_NEAR(feet().z, 6.2f, 0.01f);
  EXPECT_FALSE(hit_on("Wall"));
  EXPECT_NEAR(walker().velocity().z, 1, 0.01f);  // the jump does not count as speed
  // The teleported capsule is where queries look for it.
  auto hit = hf::raycast({0, 1, 10}, {0, 0, -1}, 5);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &walker());
}

TEST_F(Walking, OffTheGroundIsNotGrounded) {
  start_with("");
  walk({1, 0, 0}, 0.2);
  EXPECT_TRUE(walker().is_grounded());
  EXPECT_NEAR(walker().velocity().x, 1, 0.01f);
  walker().move({0, 0.5f, 0});
  EXPECT_FALSE(walker().is_grounded());
  EXPECT_NEAR(feet().y, 0.5f, 0.03f);
  walk({0, 0, 0}, 1);
  EXPECT_NEAR(feet().y, 0, 0.03f);
  EXPECT_TRUE(walker().is_grounded());
}

// A walker standing still keeps hearing of its ground, and follows it when it changes: a floor
// taken from under it lets it fall, one raised into it lifts it.
TEST_F(Walking, AWalkerAtRestFollowsItsGroundWhenTheGroundMoves) {
  struct Case {
    float floor_rises_by;
    float feet_after;
    bool grounded;
  };
  for (Case c : {Case{-5, -1.2f, false}, Case{0.2f, 0.2f, true}}) {
    SCOPED_TRACE(c.floor_rises_by);
    start_with("");
    walk({0, 0, 0}, 1);
    size_t heard = hits().size();
    walk({0, 0, 0}, 0.5);
    EXPECT_EQ(hits().size(), heard + 25);
    obj("Floor").transform().set_position({0, -0.5f + c.floor_rises_by, 0});
    walk({0, 0, 0}, 0.5);
    EXPECT_EQ(walker().is_grounded(), c.grounded);
    if (c.grounded)
      EXPECT_NEAR(feet().y, c.feet_after, 0.03f);
    else
      EXPECT_LT(feet().y, c.feet_after);
  }
}

}  // namespace
