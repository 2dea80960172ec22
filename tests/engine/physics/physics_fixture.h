#pragma once
// An engine whose frames are exactly one physics step long, with a scene built from YAML text
// and a probe that writes down what physics tells its object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_builder.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collision.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "support/scene_text.h"

namespace probe {

// Journal lines: "<listener object> enter|stay|exit <other object>", "... collision <other>",
// "... hit <other>".
std::vector<std::string>& journal();

struct PhysicsListener : hf::Component {
  std::vector<hf::Collision> collisions;
  std::vector<hf::ControllerHit> hits;
  void note(const char* what, const hf::Collider& other);
  void on_trigger_enter(hf::Collider& other) override { note("enter", other); }
  void on_trigger_stay(hf::Collider& other) override { note("stay", other); }
  void on_trigger_exit(hf::Collider& other) override { note("exit", other); }
  void on_collision(const hf::Collision& c) override;
  void on_controller_hit(const hf::ControllerHit& h) override;
};

}  // namespace probe

class PhysicsTest : public hf::test::SceneTest {
 public:  // table cases reach the scene through the fixture
  using SceneTest::comp;
  using SceneTest::engine;
  using SceneTest::obj;
  using SceneTest::start;
  static constexpr double kStep = 0.02;
  PhysicsTest() { probe::journal().clear(); }

  // One frame of exactly one physics step.
  void steps(int n) {
    for (int i = 0; i < n; ++i) engine.step_frame(kStep);
  }
  std::vector<std::string>& journal() { return probe::journal(); }
  // The journal since the last call.
  std::vector<std::string> take() { return std::exchange(probe::journal(), {}); }
};
