// The floor-plan builder: the rooms it builds are walked as a player walks them (through a
// door, not over a window's sill, up the stairs), and faults in a plan are named at their line.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/scene_builder.h"
#include "engine/core/transform.h"
#include "engine/kit/floor_plan.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_system.h"
#include "support/scene_text.h"

namespace hf::test {
namespace {

// Two rooms side by side with a door between them, a window in the first one's south wall,
// and stairs along the first room up to a room above it.
const char* const kHouse = R"(
objects:
  - name: House
    components:
      - type: FloorPlan
        plan:
          rooms:
            - {name: Hall, outline: [[0, 0], [4, 0], [4, 8], [0, 8]], floor: 0, ceiling: 2.8}
            - {name: Parlour, outline: [[4, 0], [8, 0], [8, 8], [4, 8]], floor: 0, ceiling: 2.8}
            - {name: Landing, outline: [[0, 0], [4, 0], [4, 8], [0, 8]], floor: 3, ceiling: 5.6}
          openings:
            - {at: [4, 4], kind: door}
            - {at: [2.5, 0], kind: window, width: 1.2, height: 1.2, sill: 0.9}
          stairs:
            - {from: [1, 1], to: [1, 6], width: 1, bottom: 0, top: 3}
)";

class FloorPlanWalk : public SceneTest {
 protected:
  static constexpr double kStep = 0.02;
  explicit FloorPlanWalk(Engine::Options options = {}) : SceneTest(std::move(options)) {
    engine.add_system(std::make_unique<PhysicsSystem>());
  }

  // The house and a walker of the player's size standing at `at`.
  void start_at(Vec3 at) {
    start(std::string(kHouse) + fmt::format(R"(
  - name: Walker
    position: [{}, {}, {}]
    components: [{{type: CharacterController, radius: 0.35, height: 1.8, center: [0, 0.9, 0]}}]
)", at.x, at.y, at.z));
    engine.step_frame(kStep);
  }
  CharacterController& walker() { return comp<CharacterController>("Walker"); }
  Vec3 feet() { return obj("Walker").transform().position(); }
  // A steady pace along the ground, gravity once off it.
  void walk(Vec3 velocity, double seconds) {
    float fall = 0;
    for (double t = 0; t < seconds - 1e-9; t += kStep) {
      fall = walker().is_grounded() ? -1.0f : fall - 9.81f * float(kStep);
      walker().move((velocity + Vec3(0, fall, 0)) * float(kStep));
      engine.step_frame(kStep);
    }
  }
};

TEST_F(FloorPlanWalk, ADoorIsWalkedThroughAndAWallOrAWindowSillIsNot) {
  struct Case {
    const char* what;
    Vec3 from, velocity;
    float x_min, x_max, z_min, z_max;  // where the walker ends
  } cases[] = {
      {"through the door to the parlour", {2.5f, 0, 4}, {2, 0, 0}, 5.5f, 9, 0, 8},
      {"into the wall beside the door", {2.5f, 0, 2}, {2, 0, 0}, 0, 3.9f - 0.35f + 0.02f, 0, 8},
      {"into the window's sill", {2.5f, 0, 2}, {0, 0, -2}, 0, 4, 0.1f + 0.35f - 0.02f, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start_at(c.from);
    walk(c.velocity, 3);
    Vec3 p = feet();
    EXPECT_GE(p.x, c.x_min);
    EXPECT_LE(p.x, c.x_max);
    EXPECT_GE(p.z, c.z_min);
    EXPECT_LE(p.z, c.z_max);
    EXPECT_NEAR(p.y, 0, 0.05f);  // on the floor all the way
  }
}

TEST_F(FloorPlanWalk, TheStairsAreClimbedToTheFloorAbove) {
  start_at({1, 0, 0.5f});
  walk({0, 0, 2}, 5);
  EXPECT_NEAR(feet().y, 3, 0.05f);
  EXPECT_GT(feet().z, 6.5f);  // off the stairs, on the landing's floor
  EXPECT_TRUE(walker().is_grounded());
}

// The navigation bake reads the ground from the colliders marked walkable: floors and stairs
// are, walls and ceilings are marked as obstacles.
TEST_F(FloorPlanWalk, FloorsAndStairsAreMarkedWalkableAndWallsAreNot) {
  start_at({2, 0, 2});
  auto& ground = comp<MeshCollider>("House/Built/Walkable");
  auto& solid = comp<MeshCollider>("House/Built/Solid");
  EXPECT_EQ(ground.walkable, true);
  EXPECT_EQ(solid.walkable, false);
  // Three floors less nothing, the stairs' ramp and top step; the ceiling slabs above the
  // flight are cut.
  EXPECT_GE(ground.boxes().size(), 5u);
  bool ramp = false;
  for (const ColliderBox& b : ground.boxes()) ramp = ramp || std::abs(b.rotation.w) < 0.999f;
  EXPECT_TRUE(ramp);
}

// On the landing beside the stairwell (the flight's left side, seen walking up, is +x): a
// walker heading for the well falls in without a railing and is held by one.
TEST_F(FloorPlanWalk, ARailingKeepsTheWalkerOutOfTheStairwell) {
  for (const char* railing : {"none", "left"}) {
    SCOPED_TRACE(railing);
    std::string house = kHouse;
    house.replace(house.find("top: 3}"), 7, fmt::format("top: 3, railing: {}}}", railing));
    start(house + R"(
  - name: Walker
    position: [3, 3, 3.5]
    components: [{type: CharacterController, radius: 0.35, height: 1.8, center: [0, 0.9, 0]}]
)");
    engine.step_frame(kStep);
    walk({-2, 0, 0}, 2);
    if (std::string(railing) == "none") {
      EXPECT_LT(feet().y, 2.5f) << "over the edge";
    } else {
      EXPECT_NEAR(feet().y, 3, 0.05f);
      EXPECT_GT(feet().x, 1.5f + 0.35f - 0.02f);
    }
  }
}

TEST_F(FloorPlanWalk, TheStairsAreClimbedBetweenTheirRailings) {
  std::string house = kHouse;
  house.replace(house.find("top: 3}"), 7, "top: 3, railing: both}");
  start(house + R"(
  - name: Walker
    position: [1, 0, 0.5]
    components: [{type: CharacterController, radius: 0.35, height: 1.8, center: [0, 0.9, 0]}]
)");
  engine.step_frame(kStep);
  walk({0, 0, 2}, 5);
  EXPECT_NEAR(feet().y, 3, 0.05f);
  EXPECT_GT(feet().z, 6.5f);
}

// A roof pitched over the two rooms, its ridge along z: rain falling on it meets the slope at
// the height the pitch gives, highest over the middle, and is kept off the rooms.
TEST_F(FloorPlanWalk, ARoofIsPitchedFromItsEavesToItsRidge) {
  std::string house = kHouse;
  house.replace(house.find("          stairs:"), 0, "          roofs:\n            - {from: [0, 0], to: [8, 8], eaves: 5.8, pitch: 45, ridge: z, overhang: 0.3}\n");
  start(house);
  engine.step_frame(kStep);
  struct Drop {
    float x;
    float roof;  // the slope's top there
  } drops[] = {{4, 5.8f + 4 + 0.12f * 1.41f}, {2, 5.8f + 2 + 0.12f * 1.41f}, {-0.2f, 5.8f - 0.2f + 0.12f * 1.41f}};
  for (const Drop& d : drops) {
    SCOPED_TRACE(d.x);
    auto hit = raycast({d.x, 20, 4}, {0, -1, 0}, 30);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, d.roof, 0.05f);
  }
}

// Doors stood in the door openings from the plan's door prefab
// (tests/fixtures/kit/prefabs/door.prefab, a shut leaf).
const char* const kDoors = R"(
objects:
  - name: House
    components:
      - type: FloorPlan
        plan:
          door_prefab: prefabs/door.prefab
          rooms:
            - {name: Hall, outline: [[0, 0], [4, 0], [4, 8], [0, 8]], floor: 0, ceiling: 2.8}
            - {name: Parlour, outline: [[4, 0], [8, 0], [8, 8], [4, 8]], floor: 0, ceiling: 2.8}
          openings:
            - {at: [4, 4], kind: door}
            - {at: [4, 6.5], kind: door, no_door: true}
            - {at: [2.5, 0], kind: window, width: 1.2, height: 1.2, sill: 0.9}
            - {at: [2, 8], kind: door}
  - name: Walker
    position: [2.5, 0, 4]
    components: [{type: CharacterController, radius: 0.35, height: 1.8, center: [0, 0.9, 0]}]
)";

class FloorPlanDoors : public FloorPlanWalk {
 protected:
  FloorPlanDoors() : FloorPlanWalk(fixture_content("kit")) {}
};

TEST_F(FloorPlanDoors, EachDoorOpeningGetsADoorFacingIntoItsRoomAndAnOpenDoorwayStaysOpen) {
  start(kDoors);
  engine.step_frame(kStep);
  ASSERT_EQ(obj("House/Built/Doors").children().size(), 2u) << "the doorway and the window have none";
  struct Placed {
    const char* path;
    Vec3 at, into_room;
  } placed[] = {
      {"House/Built/Doors/Door Hall 1", {3.9f, 0, 4}, {-1, 0, 0}},
      {"House/Built/Doors/Door Hall 4", {2, 0, 7.9f}, {0, 0, -1}},
  };
  for (const Placed& p : placed) {
    SCOPED_TRACE(p.path);
    Transform& t = obj(p.path).transform();
    EXPECT_NEAR(glm::distance(t.position(), p.at), 0, 1e-4f);
    EXPECT_NEAR(glm::dot(t.rotation() * Vec3{0, 0, -1}, p.into_room), 1, 1e-4f);
  }
  walk({2, 0, 0}, 2);
  EXPECT_LT(feet().x, 3.9f - 0.35f + 0.02f) << "the shut door stops the walker";
  obj("Walker").transform().set_position({2.5f, 0, 6.5f});
  engine.step_frame(kStep);
  walk({2, 0, 0}, 3);
  EXPECT_GT(feet().x, 5.5f) << "through the open doorway";
}

TEST_F(FloorPlanDoors, AWindowCannotHoldADoor) {
  std::vector<SceneError> errors;
  build_scene_text(R"(objects:
  - name: House
    components:
      - type: FloorPlan
        plan:
          rooms:
            - {name: A, outline: [[0, 0], [4, 0], [4, 4], [0, 4]]}
          openings:
            - {at: [2, 0], kind: window, height: 1.2, prefab: prefabs/door.prefab}
)", "test", errors);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].line, 9);
  EXPECT_NE(errors[0].message.find("opening at [2, 0] is a window and cannot hold the door prefab"), std::string::npos)
      << errors[0].text();
}

TEST(FloorPlanFaults, AreNamedAtTheirLine) {
  auto plan = [](const std::string& rooms, const std::string& rest) {
    return "objects:\n"
           "  - name: House\n"
           "    components:\n"
           "      - type: FloorPlan\n"
           "        plan:\n"
           "          rooms:\n"
           "            - {name: A, outline: [[0, 0], [4, 0], [4, 4], [0, 4]]}\n" +  // line 7
           rooms + rest;
  };
  struct Case {
    std::string text;
    int line;
    const char* message;
  } cases[] = {
      {plan("            - {name: B, outline: [[3, 0], [6, 0], [6, 4], [3, 4]]}\n", ""), 8,
       "room 'B' overlaps room 'A' (line 7)"},
      {plan("            - {name: B, outline: [[3, 0], [6, 0], [6, 4], [3, 4]], floor: 3, ceiling: 5}\n", ""), 0, nullptr},
      {plan("            - {name: B, outline: [[4, 0], [6, 0], [5, 4]]}\n", ""), 8,
       "room 'B': outline edge 2 from [6, 0] to [5, 4] runs along neither x nor z"},
      {plan("", "          openings:\n            - {at: [2, 2]}\n"), 9,
       "opening at [2, 2] lies on no wall of a room whose floor is at 0"},
      {plan("", "          openings:\n            - {at: [4, 0.4], width: 0.9}\n"), 9,
       "opening at [4, 0.4] is 0.9 m wide and runs past the end of room 'A''s wall"},
      {plan("", "          openings:\n            - {at: [2, 4], kind: window, sill: 2, height: 1.2}\n"), 9,
       "opening at [2, 4]: sill 2 and height 1.2 reach above room 'A''s 2.8 m walls"},
      {plan("", "          stairs:\n            - {from: [1, 1], to: [3, 3]}\n"), 9,
       "stairs from [1, 1] to [3, 3] must run along x or along z"},
      {plan("", "          openings:\n            - {at: [2, 0], width: 0}\n"), 9, "0 is out of range (it must be above 0)"},
  };
  for (const Case& c : cases) {
    std::vector<SceneError> errors;
    build_scene_text(c.text, "test", errors);
    if (!c.message) {
      EXPECT_TRUE(errors.empty()) << c.text << (errors.empty() ? "" : errors[0].text());
      continue;
    }
    ASSERT_EQ(errors.size(), 1u) << c.text;
    EXPECT_EQ(errors[0].line, c.line) << errors[0].text();
    EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << errors[0].text();
  }
}

}  // namespace
}  // namespace hf::test
