// Terrain: the ground follows its height map, is walked on, is flattened under buildings and
// is marked walkable for the navigation bake.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/level_geometry.h"
#include "engine/core/transform.h"
#include "engine/kit/terrain.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/heightfield_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_system.h"
#include "support/scene_text.h"

namespace hf::test {
namespace {

// A 20 m patch whose map (tests/fixtures/kit/textures/slope.png) rises from nothing at -x to
// full height at +x, flattened over [-2, -2, 2, 2].
const char* const kPatch = R"(
objects:
  - name: Ground
    components:
      - {type: Terrain, size: [20, 20], cells: 20, height_map: textures/slope.png, height: 2,
         mud_paths: [[[0, -10], [0, 10]]], flatten: [[-2, -2, 2, 2]]}
  - name: Walker
    position: [-8, 0.5, -6]
    components: [{type: CharacterController, radius: 0.35, height: 1.8, center: [0, 0.9, 0]}]
)";

class TerrainPatch : public SceneTest {
 protected:
  TerrainPatch() : SceneTest(fixture_content("kit")) { engine.add_system(std::make_unique<PhysicsSystem>()); }
  Terrain& ground() { return comp<Terrain>("Ground"); }
};

TEST_F(TerrainPatch, FollowsItsHeightMapAndLiesFlatUnderWhatIsFlattened) {
  start(kPatch);
  EXPECT_NEAR(ground().height_at({-9.5f, 6}), 0.1f, 0.15f);
  EXPECT_NEAR(ground().height_at({9.5f, 6}), 1.9f, 0.15f);
  EXPECT_NEAR(ground().height_at({0, 0}), -0.15f, 1e-4f);  // under a building's floor
  EXPECT_GT(ground().height_at({0, 6}), 0.5f);             // away from it, as the map says
  EXPECT_EQ(ground().mud_at({0.3f, 6}), 1.f);              // on the path
  EXPECT_EQ(ground().mud_at({4, 6}), 0.f);
  EXPECT_EQ(comp<HeightfieldCollider>("Ground/Built/Ground").walkable, true);
  EXPECT_TRUE(obj("Ground/Built/Mud").transform().position() == Vec3(0, 0, 0));
}

// What is struck is what is drawn: at the drawn corners, and inside a cell on either of the
// two triangles it is drawn as (split from its -x -z corner to its +x +z one).
TEST_F(TerrainPatch, TheGroundIsStruckWhereItIsDrawn) {
  start(kPatch);
  engine.step_frame(0.02);
  auto h = [&](float x, float z) { return ground().height_at({x, z}); };
  struct Probe {
    const char* where;
    float x, z, drawn;
  } probes[] = {
      {"a corner up the slope", 7, 5, h(7, 5)},
      {"a corner at the foot", -7, -5, h(-7, -5)},
      {"the +x -z triangle", 6.75f, 3.25f, h(6, 3) + (h(7, 3) - h(6, 3)) * 0.75f + (h(7, 4) - h(7, 3)) * 0.25f},
      {"the -x +z triangle", 6.25f, 3.75f, h(6, 3) + (h(6, 4) - h(6, 3)) * 0.75f + (h(7, 4) - h(6, 4)) * 0.25f},
      {"where the flattening blends", 2.6f, 1.3f, 0},  // worked out below from its cell
  };
  probes[4].drawn = h(2, 1) + (h(3, 1) - h(2, 1)) * 0.6f + (h(3, 2) - h(3, 1)) * 0.3f;
  for (const Probe& p : probes) {
    SCOPED_TRACE(p.where);
    auto hit = raycast({p.x, 10, p.z}, {0, -1, 0}, 20);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, p.drawn, 2e-3f);
  }
}

// The navigation bake reads the same ground: two triangles a cell, facing up.
TEST_F(TerrainPatch, TheBakeIsGivenTheGroundsTrianglesFacingUp) {
  start(kPatch);
  const LevelGeometry* bake = nullptr;
  std::vector<LevelGeometry> all = export_level_geometry(engine.scene());
  for (const LevelGeometry& g : all)
    if (g.object == &obj("Ground/Built/Ground")) bake = &g;
  ASSERT_NE(bake, nullptr);
  ASSERT_EQ(bake->indices.size(), size_t(20 * 20 * 2 * 3));
  for (size_t t = 0; t < bake->indices.size(); t += 3) {
    Vec3 a = bake->vertices[bake->indices[t]], b = bake->vertices[bake->indices[t + 1]],
         c = bake->vertices[bake->indices[t + 2]];
    ASSERT_GT(glm::cross(b - a, c - a).y, 0) << "triangle " << t / 3;
    ASSERT_NEAR(a.y, ground().height_at({a.x, a.z}), 1e-4f);
  }
}

TEST_F(TerrainPatch, AWalkerClimbsTheSlopeOnItsGround) {
  start(kPatch);
  auto& walker = comp<CharacterController>("Walker");
  float fall = 0;
  for (int i = 0; i < 300; ++i) {  // 6 s at 2.5 m/s up the slope
    fall = walker.is_grounded() ? -1.0f : fall - 9.81f * 0.02f;
    walker.move(Vec3{2.5f, fall, 0} * 0.02f);
    engine.step_frame(0.02);
  }
  Vec3 feet = obj("Walker").transform().position();
  EXPECT_GT(feet.x, 5);
  EXPECT_NEAR(feet.y, ground().height_at({feet.x, feet.z}), 0.05f);
}

}  // namespace
}  // namespace hf::test
