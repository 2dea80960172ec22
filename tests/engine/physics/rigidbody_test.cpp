// Rigid bodies: falling and resting, forces over one step, constraints, the angular speed cap,
// what may collide, collision reports, and bodies added or moved at run time.
#include <functional>

#include "physics_fixture.h"

namespace {

using hf::Vec3;

// A floor whose top is at y = 0 and a 1 m crate held 3 m above it.
const char* kYard = R"(
objects:
  - name: Floor
    position: [0, -0.5, 0]
    components:
      - {type: BoxCollider, size: [20, 1, 20]}
  - name: Crate
    position: [0, 3, 0]
    components:
      - {type: BoxCollider}
      - {type: Rigidbody, mass: 2}
      - {type: PhysicsListener}
)";

class Bodies : public PhysicsTest {
 protected:
  void SetUp() override { start(kYard); }
  hf::Rigidbody& crate() { return comp<hf::Rigidbody>("Crate"); }
  float height() { return obj("Crate").transform().position().y; }
};

TEST_F(Bodies, ACrateFallsLandsOnceAndComesToRest) {
  steps(150);
  EXPECT_NEAR(height(), 0.5f, 0.03f);
  EXPECT_NEAR(glm::length(crate().velocity()), 0, 0.05f);
  auto& heard = comp<probe::PhysicsListener>("Crate").collisions;
  ASSERT_EQ(heard.size(), 1u);
  const hf::Collision& landing = heard.front();
  EXPECT_EQ(landing.object->name(), "Floor");
  EXPECT_EQ(landing.rigidbody, nullptr);
  // It fell 2.5 m: about 7 m/s at impact.
  EXPECT_NEAR(landing.relative_speed(), 7.0f, 0.3f);
  ASSERT_FALSE(landing.contacts.empty());
  for (const hf::ContactPoint& p : landing.contacts) {
    EXPECT_NEAR(p.normal.y, 1, 1e-3);  // pushes the crate up, away from the floor
    EXPECT_NEAR(p.point.y, 0, 0.1f);  // it sank a little into the floor on the step it landed
    EXPECT_EQ(p.this_collider, &comp<hf::BoxCollider>("Crate"));
  }
  steps(150);
  EXPECT_TRUE(crate().is_sleeping());
}

TEST_F(Bodies, NothingStopsAFallThatTheLayersOrTheIgnoreListForbid) {
  struct Case {
    const char* what;
    std::function<void(Bodies&)> set_up;
  };
  const Case cases[] = {
      {"layers that do not collide",
       [](Bodies& t) {
         t.obj("Crate").set_layer(9);
         hf::set_layers_collide(9, 0, false);
       }},
      {"an ignored pair",
       [](Bodies& t) {
         hf::ignore_collision(t.comp<hf::BoxCollider>("Crate"), t.comp<hf::BoxCollider>("Floor"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start(kYard);
    c.set_up(*this);
    steps(60);
    EXPECT_LT(height(), -1.0f);
    EXPECT_TRUE(comp<probe::PhysicsListener>("Crate").collisions.empty());
  }
  hf::set_layers_collide(9, 0, true);
}

TEST_F(Bodies, ForcesAndTorquesActForOneStepOnly) {
  struct Case {
    const char* what;
    Vec3 yaw;  // the crate's rotation, Euler degrees
    std::function<void(hf::Rigidbody&)> push;
    Vec3 velocity;  // after the step, and still after the next
    Vec3 spin;      // direction of the angular velocity, when it turns
  };
  const Case cases[] = {
      {"a world force", {0, 0, 0}, [](auto& b) { b.add_force({10, 0, 0}); }, {0.1f, 0, 0}, {0, 0, 0}},
      {"a force in the body's own axes", {0, 90, 0}, [](auto& b) { b.add_relative_force({0, 0, 10}); }, {0.1f, 0, 0}, {0, 0, 0}},
      {"two forces add up", {0, 0, 0}, [](auto& b) { b.add_force({10, 0, 0}); b.add_force({0, 0, -10}); }, {0.1f, 0, -0.1f}, {0, 0, 0}},
      {"a world torque", {0, 0, 0}, [](auto& b) { b.add_torque({0, 5, 0}); }, {0, 0, 0}, {0, 1, 0}},
      {"a torque in own axes", {0, 0, 90}, [](auto& b) { b.add_relative_torque({0, 5, 0}); }, {0, 0, 0}, {-1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start(kYard);
    obj("Crate").transform().set_rotation(hf::euler(c.yaw));
    crate().set_use_gravity(false);
    crate().set_angular_drag(0);
    c.push(crate());
    steps(1);
    for (int step = 0; step < 2; ++step) {
      EXPECT_NEAR(glm::distance(crate().velocity(), c.velocity), 0, 1e-4);
      Vec3 w = crate().angular_velocity();
      if (c.spin == Vec3(0))
        EXPECT_NEAR(glm::length(w), 0, 1e-4);
      else
        EXPECT_NEAR(glm::dot(glm::normalize(w), glm::normalize(c.spin)), 1, 1e-3);
      if (step == 0) {
        float first = glm::length(w);
        steps(1);
        EXPECT_NEAR(glm::length(crate().angular_velocity()), first, 1e-4);  // no more push
      }
    }
  }
}

// Gravity switched while the game runs acts from the next step, also on a body that has
// fallen asleep hanging still; a force in the body's own axes given every step pushes it
// steadily towards its own underside, whichever way up it is.
TEST_F(Bodies, GravitySwitchedAtRunTimeAndAStepByStepForceInOwnAxes) {
  crate().set_use_gravity(false);
  steps(200);
  EXPECT_TRUE(crate().is_sleeping());
  EXPECT_NEAR(height(), 3, 1e-4);
  crate().set_use_gravity(true);
  steps(10);
  EXPECT_LT(height(), 2.9f);
  crate().set_use_gravity(false);
  Vec3 falling = crate().velocity();
  steps(5);
  EXPECT_NEAR(glm::distance(crate().velocity(), falling), 0, 1e-3);  // no more pull
  // Upside down (turned 180 about x): its own down is the world's up.
  start(kYard);
  obj("Crate").transform().set_rotation(hf::euler({180, 0, 0}));
  crate().set_use_gravity(false);
  crate().set_angular_drag(0);
  for (int step = 0; step < 10; ++step) {
    crate().add_relative_force({0, -2, 0});
    steps(1);
  }
  // 2 N on 2 kg for 0.2 s: 0.2 m/s upwards.
  EXPECT_NEAR(crate().velocity().y, 0.2f, 1e-3);
  EXPECT_NEAR(crate().velocity().x, 0, 1e-4);
}

TEST_F(Bodies, ConstraintsFreezeAxesUntilRemoved) {
  crate().set_constraints({hf::Constraints::position_y | hf::Constraints::rotation});
  crate().add_torque({0, 50, 0});
  steps(30);
  EXPECT_NEAR(height(), 3, 1e-4);
  EXPECT_NEAR(glm::length(crate().angular_velocity()), 0, 1e-4);
  crate().remove_all_constraints();
  steps(30);
  EXPECT_LT(height(), 2.5f);
}

TEST_F(Bodies, AngularSpeedIsCappedAtTheMaximum) {
  crate().set_use_gravity(false);
  crate().set_angular_velocity({0, 100, 0});
  EXPECT_NEAR(glm::length(crate().angular_velocity()), 7, 1e-4);
  crate().set_max_angular_velocity(100);
  crate().set_angular_velocity({0, 50, 0});
  steps(2);
  EXPECT_NEAR(glm::length(crate().angular_velocity()), 50, 0.5f);
}

TEST_F(Bodies, AProjectileFliesStraightWithoutGravityAndStopsAtAWall) {
  hf::GameObject& wall = engine.create_object("Wall");
  wall.transform().set_position({0, 1, 10});
  wall.add_component<hf::BoxCollider>().set_size({4, 4, 0.2f});
  // Made at run time, like a shot: a small ball given a body afterwards.
  hf::GameObject& shot = engine.create_object("Shot");
  shot.transform().set_position({0, 1, 0});
  shot.add_component<hf::SphereCollider>().set_radius(0.05f);
  auto& listener = shot.add_component<probe::PhysicsListener>();
  auto& body = shot.add_component<hf::Rigidbody>();
  body.set_use_gravity(false);
  body.set_velocity({0, 0, 40});
  steps(14);  // 40 m/s: 0.8 m a step, far more than the ball or the wall is thick
  EXPECT_NEAR(shot.transform().position().y, 1, 1e-3);
  EXPECT_LT(shot.transform().position().z, 10);
  ASSERT_EQ(listener.collisions.size(), 1u);
  EXPECT_EQ(listener.collisions[0].object, &wall);
  EXPECT_NEAR(listener.collisions[0].relative_speed(), 40, 1);
}

TEST_F(Bodies, BodiesFollowTransformsSetFromOutside) {
  steps(5);
  obj("Crate").transform().set_position({3, 5, 0});
  steps(1);
  EXPECT_NEAR(obj("Crate").transform().position().x, 3, 1e-4);
  EXPECT_GT(height(), 4.9f);
  // A kinematic body goes where it is put and stays there.
  crate().set_kinematic(true);
  obj("Crate").transform().set_position({-3, 2, 0});
  steps(20);
  EXPECT_NEAR(glm::distance(obj("Crate").transform().position(), Vec3(-3, 2, 0)), 0, 1e-4);
}

TEST_F(Bodies, ABodyRemovedLeavesItsColliderAsLevelGeometry) {
  steps(5);
  hf::destroy(crate());
  steps(1);
  float where = height();
  steps(20);
  EXPECT_NEAR(height(), where, 1e-5);
  auto hit = hf::raycast({0, 10, 0}, {0, -1, 0}, 20);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object().name(), "Crate");
  EXPECT_EQ(hit->rigidbody(), nullptr);
}

TEST_F(Bodies, AColliderPutUnderABodyIsCarriedByIt) {
  hf::GameObject& leg = engine.create_object("Leg");
  leg.transform().set_position({0, 1.5f, 0});
  leg.add_component<hf::BoxCollider>();
  steps(1);  // a post under the crate, with room between them
  leg.transform().set_parent(&obj("Crate").transform(), true);
  steps(150);
  // The crate stands on its leg.
  EXPECT_NEAR(height(), 2, 0.05f);
  EXPECT_NEAR(leg.transform().position().y, 0.5f, 0.05f);
}

}  // namespace
