// Terrain: the ground follows its height map, is walked on, is flattened under buildings and
// is marked walkable for the navigation bake.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/kit/terrain.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/mesh_collider.h"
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
  EXPECT_EQ(comp<MeshCollider>("Ground/Built/Ground").walkable, true);
  EXPECT_TRUE(obj("Ground/Built/Mud").transform().position() == Vec3(0, 0, 0));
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
  EXPECT_NEAR(feet.y, ground().height_at({feet.x, feet.z}), 0.25f);
}

}  // namespace
}  // namespace hf::test
