// The gaze ray: items activated when looked at from within reach, undone when the gaze moves on;
// pushing loose bodies by walking into them; turning to face a target.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "player/look.h"
#include "support/harness.h"

using game::InteractiveItem;
using game::Look;
using game::STATE;
using hf::testing::Harness;

namespace {

// The eye at the origin looking along +z; A straight ahead, B and a plain wall to the sides.
const char* kGallery = R"(
objects:
  - name: Eye
    components: [{type: Look, m_camera: Eye}]
  - name: A
    position: [0, 0, 3]
    components:
      - {type: BoxCollider, size: [0.5, 0.5, 0.5]}
      - {type: InteractiveItem, actionType: [Enable, EveryTime], selfDestroy: false, activateDistance: 2, enable: [LampA]}
  - name: B
    position: [3, 0, 3]
    components:
      - {type: BoxCollider, size: [0.5, 0.5, 0.5]}
      - {type: InteractiveItem, actionType: [Enable, EveryTime], selfDestroy: false, activateDistance: 0.5, enable: [LampB]}
  - name: Wall
    position: [-3, 0, 3]
    components: [{type: BoxCollider, size: [0.5, 0.5, 0.5]}]
  - {name: LampA, active: false}
  - {name: LampB, active: false}
)";

// Gaze tests run at 0, 0.5, 1.0 ... s; the checks sit between them.
class Gaze : public ::testing::Test {
 protected:
  Harness h;
  void SetUp() override {
    h.start_text(kGallery);
    h.run(0.25);
  }
  void next_gaze() { h.run(0.5); }
  hf::Transform& eye() { return h.find("Eye")->transform(); }
  void look_at(const char* name) { eye().look_at(h.find(name)->transform().position()); }
  Look& look() { return *h.find("Eye")->get_component<Look>(); }
  InteractiveItem* item(const char* name) { return h.find(name)->get_component<InteractiveItem>(); }
  bool on(const char* name) { return h.find(name)->active_self(); }
};

TEST_F(Gaze, AnItemOutOfReachIsTriedAgainAtEachTestAndStaysOnOnceActivated) {
  next_gaze();  // 3 m away, reach 2
  EXPECT_FALSE(on("LampA"));
  EXPECT_EQ(look().selected(), nullptr);

  eye().set_position({0, 0, 1});  // exactly at reach
  EXPECT_FALSE(on("LampA"));      // not before the next test
  next_gaze();
  EXPECT_TRUE(on("LampA"));
  EXPECT_EQ(look().selected(), item("A"));

  eye().set_position({0, 0, -20});  // reach counts only at activation
  next_gaze();
  next_gaze();
  EXPECT_TRUE(on("LampA"));
  EXPECT_EQ(item("A")->State(), STATE::Activated);
}

TEST_F(Gaze, MovingToAnItemThatRefusesUndoesTheFirstAndKeepsItSelected) {
  eye().set_position({0, 0, 1});
  next_gaze();
  ASSERT_TRUE(on("LampA"));

  look_at("B");  // out of B's reach
  next_gaze();
  EXPECT_FALSE(on("LampA"));
  EXPECT_FALSE(on("LampB"));
  EXPECT_EQ(look().selected(), item("A"));
  EXPECT_EQ(item("A")->State(), STATE::Deactivated);
  EXPECT_EQ(item("B")->State(), STATE::None);

  next_gaze();  // still on B: A is left again, with nothing to see
  EXPECT_FALSE(on("LampA"));
  EXPECT_EQ(look().selected(), item("A"));
  EXPECT_EQ(item("A")->State(), STATE::Deactivated);

  look_at("Wall");  // not an item: a miss
  next_gaze();
  EXPECT_EQ(look().selected(), nullptr);

  look_at("A");
  next_gaze();
  EXPECT_TRUE(on("LampA"));
  EXPECT_EQ(look().selected(), item("A"));
}

TEST_F(Gaze, LookingAwayUndoesAndLookingBackActivatesAgain) {
  eye().set_position({0, 0, 1});
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    look_at("A");
    next_gaze();
    EXPECT_TRUE(on("LampA"));
    eye().set_rotation(glm::angleAxis(glm::radians(180.0f), hf::Vec3{0, 1, 0}));  // at nothing
    next_gaze();
    EXPECT_FALSE(on("LampA"));
    EXPECT_EQ(look().selected(), nullptr);
  }
}

// A capsule 0.3 m round with FPSInteraction, and a crate 1.2 m ahead of it or under it.
// A trigger volume on a layer the gaze sees (as a sensor room is, when nobody moved it to
// Ignore Raycast) does not hide the item standing in it; a volume that is an item itself is
// looked at like any other.
TEST(GazeThroughVolumes, AnItemInsideAVolumeIsSeenAndAVolumeItemIsAnItem) {
  Harness h;
  h.start_text(R"(
objects:
  - name: Eye
    components: [{type: Look, m_camera: Eye}]
  - name: Room
    position: [0, 0, 3]
    components: [{type: BoxCollider, size: [4, 4, 4], isTrigger: true}]
  - name: Key
    position: [0, 0, 3]
    components:
      - {type: BoxCollider, size: [0.3, 0.3, 0.3]}
      - {type: InteractiveItem, actionType: [Enable, EveryTime], selfDestroy: false, activateDistance: 5, enable: [LampKey]}
  - name: Mist
    position: [5, 0, 0]
    components:
      - {type: BoxCollider, size: [1, 1, 1], isTrigger: true}
      - {type: InteractiveItem, actionType: [Enable, EveryTime], selfDestroy: false, activateDistance: 8, enable: [LampMist]}
  - {name: LampKey, active: false}
  - {name: LampMist, active: false}
)");
  h.run(0.75);  // the gaze tests at 0 and 0.5 s
  EXPECT_TRUE(h.find("LampKey")->active_self());

  h.find("Eye")->transform().look_at({5, 0, 0});
  h.run(0.5);
  EXPECT_TRUE(h.find("LampMist")->active_self());
}

TEST(Pushing, OnlyLooseBodiesRunIntoSidewaysArePushed) {
  struct Case {
    const char* what;
    hf::Vec3 crate;
    bool kinematic;
    hf::Vec3 feet;
    hf::Vec3 move;
    hf::Vec3 crate_velocity;  // pushPower 2 times the level direction of the sweep that met it
  };
  const Case cases[] = {
      {"walking into it", {0, 0.9f, 1.2f}, false, {0, 0, 0}, {0, 0, 1}, {0, 0, 2}},
      {"walking into it downhill", {0, 0.9f, 1.2f}, false, {0, 0, 0}, {0.5f, -0.2f, 1}, {0.894f, 0, 1.789f}},
      {"kinematic", {0, 0.9f, 1.2f}, true, {0, 0, 0}, {0, 0, 1}, {0, 0, 0}},
      {"landing on it", {0, -0.5f, 0}, false, {0, 0.3f, 0}, {0, -1, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    h.start_text(fmt::format(R"(
objects:
  - name: Player
    position: [{}, {}, {}]
    components:
      - {{type: CharacterController, radius: 0.3, height: 1.8, center: [0, 0.9, 0]}}
      - {{type: FPSInteraction}}
  - name: Crate
    position: [{}, {}, {}]
    components:
      - {{type: BoxCollider}}
      - {{type: Rigidbody, useGravity: false, isKinematic: {}}}
)", c.feet.x, c.feet.y, c.feet.z, c.crate.x, c.crate.y, c.crate.z, c.kinematic));
    h.frames(2);
    h.find("Player")->get_component<hf::CharacterController>()->move(c.move);
    hf::Vec3 v = h.find("Crate")->get_component<hf::Rigidbody>()->velocity();
    EXPECT_NEAR(v.x, c.crate_velocity.x, 0.01f);
    EXPECT_NEAR(v.y, c.crate_velocity.y, 0.01f);
    EXPECT_NEAR(v.z, c.crate_velocity.z, 0.01f);
  }
}

TEST(Facing, LookAtTargetTurnsItsForwardAxisToTheTarget) {
  Harness h;
  h.start_text(R"(
objects:
  - {name: Doll, position: [1, 0, 1], components: [{type: LookAtTarget, playerTarget: Target}]}
  - {name: Target, position: [4, 4, 1]}
)");
  h.run(0.1);
  hf::Vec3 f = h.find("Doll")->transform().forward();
  EXPECT_NEAR(glm::dot(f, glm::normalize(hf::Vec3{3, 4, 0})), 1, 1e-4);
  h.find("Target")->transform().set_position({1, 0, -5});
  h.run(0.1);
  EXPECT_NEAR(glm::dot(h.find("Doll")->transform().forward(), hf::Vec3{0, 0, -1}), 1, 1e-4);
}

}  // namespace
