// The navigation mesh: where it comes from (the baked file, the cache, a bake at load), the
// bake settings key, and the queries on it (paths, rays, snapping to the mesh).
#include <fstream>

#include "engine/core/log.h"
#include "engine/nav/nav_file.h"
#include "engine/nav/nav_mesh_store.h"
#include "nav_fixture.h"

namespace {

using hf::NavMeshSource;
using hf::NavPathStatus;
using hf::Vec3;

// A wall across the floor at z = 0 with a 2 m gap at its east end, and an island floor that
// nothing joins to the rest.
const std::string kWallAndIsland = kNavFloor + R"(
  - name: Wall
    position: [-1, 1, 0]
    components: [{type: BoxCollider, size: [18, 2, 0.4]}]
  - name: Island
    position: [30, -0.5, 0]
    components: [{type: BoxCollider, size: [6, 1, 6]}]
)";

TEST_F(NavTest, AMeshIsBakedAtLoadCachedAndThenTakenFromTheBakedFileWhileItsStampHolds) {
  hf::LogCapture log;
  start_objects(kNavFloor);
  EXPECT_EQ(nav->mesh_source(), NavMeshSource::baked);
  EXPECT_GT(nav->mesh().polygon_count(), 0);
  EXPECT_TRUE(std::filesystem::exists(hf::nav_cache_file("test")));

  nav->rebuild();
  EXPECT_EQ(nav->mesh_source(), NavMeshSource::cache);

  // What the build's bake writes: the file in content/nav is used from then on.
  hf::NavBakeInput input = hf::NavBakeInput::of(engine.scene());
  hf::NavFile cached;
  ASSERT_EQ(hf::read_nav_file(hf::nav_cache_file("test"), cached), hf::NavFileRead::ok);
  auto baked = hf::baked_nav_file(folder / "content", "test");
  ASSERT_EQ(hf::write_nav_file(baked, cached), "");
  EXPECT_EQ(hf::baked_file_problem(baked, input), "");
  nav->rebuild();
  EXPECT_EQ(nav->mesh_source(), NavMeshSource::content);

  // Moving the floor changes the stamp: the baked file is stale and the scene is baked again.
  obj("Floor").transform().set_position({0, -0.5f, 1});
  hf::NavBakeInput moved = hf::NavBakeInput::of(engine.scene());
  EXPECT_NE(moved.stamp, input.stamp);
  EXPECT_EQ(hf::baked_file_problem(baked, moved), "stale");
  nav->rebuild();
  EXPECT_EQ(nav->mesh_source(), NavMeshSource::baked);
}

TEST_F(NavTest, ADamagedOrMissingFileIsReportedOnceAndTheSceneStillGetsItsMesh) {
  start_objects(kNavFloor);
  auto baked = hf::baked_nav_file(folder / "content", "test");
  std::filesystem::create_directories(baked.parent_path());
  std::ofstream(baked) << "HFNAV\nnot a mesh";
  hf::NavBakeInput input = hf::NavBakeInput::of(engine.scene());
  EXPECT_EQ(hf::baked_file_problem(baked, input), "damaged");
  EXPECT_EQ(hf::baked_file_problem(folder / "none.nav", input), "missing");

  hf::LogCapture log;
  nav->rebuild();
  EXPECT_FALSE(nav->mesh().empty());
  nav->rebuild();
  nav->mesh();
  int reports = 0;
  for (auto& line : log.lines()) reports += line.text.find("damaged") != std::string::npos;
  EXPECT_LE(reports, 1);  // once per scene and run: an earlier test may have had this name
  // A scene the build never bakes (one made by a test) is baked without a word.
  hf::LogCapture quiet;
  engine.set_scene_index({});
  start_objects(kNavFloor, "");
  engine.scene();
  EXPECT_FALSE(nav->mesh().empty());
  EXPECT_EQ(quiet.count(hf::LogLevel::warning), 0);
}

TEST_F(NavTest, TheBakeSettingsKeyIsCheckedAndChangesTheStamp) {
  struct Case {
    const char* yaml;
    const char* error;  // "" when fine
  };
  for (Case c : {Case{"{agent_radius: 0.3, cell_size: 0.1}", ""},
                 Case{"{agent_radus: 0.3}", "unknown key 'agent_radus'"},
                 Case{"{max_slope: 95}", "max_slope: 95 is outside"},
                 Case{"{cell_size: fast}", "cell_size: expected a number"},
                 Case{"[1, 2]", "expected a map"}}) {
    SCOPED_TRACE(c.yaml);
    hf::NavSettings s;
    std::string error = hf::NavSettings::read(YAML::Load(c.yaml), s);
    if (*c.error) {
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    } else {
      EXPECT_EQ(error, "");
    }
  }
  start_objects(kNavFloor);
  auto plain = hf::NavBakeInput::of(engine.scene()).stamp;
  start_objects(kNavFloor, "settings:\n  navigation: {agent_radius: 0.3}\n");
  EXPECT_NE(hf::NavBakeInput::of(engine.scene()).stamp, plain);
  EXPECT_FLOAT_EQ(hf::NavSettings::of(engine.scene()).agent_radius, 0.3f);
}

TEST_F(NavTest, PathsAreCompletePartialOrInvalid) {
  start_objects(kWallAndIsland);
  hf::NavPath around = nav->find_path({-5, 0, -5}, {-5, 0, 5});
  EXPECT_TRUE(around.found);
  EXPECT_EQ(around.status, NavPathStatus::complete);
  EXPECT_GT(around.length(), 18);  // round the end of the wall, not through it
  EXPECT_NEAR(around.corners.back().z, 5, 0.05f);

  hf::NavPath to_island = nav->find_path({-5, 0, -5}, {30, 0, 0});
  EXPECT_TRUE(to_island.found);
  EXPECT_EQ(to_island.status, NavPathStatus::partial);
  EXPECT_LT(to_island.corners.back().x, 10.1f);  // as near as the floor gets

  for (Vec3 off : {Vec3{60, 0, 0}, Vec3{0, 8, 0}}) {
    hf::NavPath none = nav->find_path({-5, 0, -5}, off);
    EXPECT_FALSE(none.found);
    EXPECT_EQ(none.status, NavPathStatus::invalid);
  }
  // Areas a path may not cross leave nothing to walk on.
  EXPECT_FALSE(nav->find_path({-5, 0, -5}, {-5, 0, 5}, 1u << 3).found);
}

TEST_F(NavTest, PointsSnapToTheMeshWithinTheSnapExtentsAndNoFarther) {
  start_objects(kNavFloor);
  const hf::NavMesh& mesh = nav->mesh();
  auto edge = mesh.nearest_point({9.9f, 0, 0});
  ASSERT_TRUE(edge);
  EXPECT_NEAR(edge->x, 10 - 0.4f, 0.25f);  // the floor's edge less the agent's radius
  float out = hf::kNavSnapExtents.x;
  EXPECT_TRUE(mesh.nearest_point({edge->x + out - 0.05f, 0, 0}));
  EXPECT_FALSE(mesh.nearest_point({edge->x + out + 0.05f, 0, 0}));
  float up = hf::kNavSnapExtents.y;
  EXPECT_TRUE(mesh.nearest_point({0, up - 0.05f, 0}));
  EXPECT_FALSE(mesh.nearest_point({0, up + 0.15f, 0}));
}

TEST_F(NavTest, AMeshRayStopsAtTheWallAndRunsFreeAcrossOpenFloor) {
  start_objects(kWallAndIsland);
  hf::NavRayHit blocked = nav->raycast({-5, 0, -5}, {-5, 0, 5});
  EXPECT_TRUE(blocked.hit);
  EXPECT_NEAR(blocked.position.z, -0.2f - 0.4f, 0.25f);
  EXPECT_LT(blocked.normal.z, -0.9f);
  hf::NavRayHit open = nav->raycast({-5, 0, -5}, {5, 0, -5});
  EXPECT_FALSE(open.hit);
  EXPECT_FLOAT_EQ(open.position.x, 5);
  EXPECT_TRUE(nav->raycast({60, 0, 0}, {0, 0, 0}).hit);  // a start off the mesh
}

TEST_F(NavTest, ASceneWithNothingWalkableHasAnEmptyMeshOnWhichEverythingFails) {
  start_objects(R"(
  - name: Trigger
    layer: 2
    position: [0, -0.5, 0]
    components: [{type: BoxCollider, size: [20, 1, 20], isTrigger: true}]
  - name: Walker
    components: [{type: NavMeshAgent}]
)");
  EXPECT_TRUE(nav->mesh().empty());
  EXPECT_FALSE(nav->find_path({0, 0, 0}, {1, 0, 1}).found);
  EXPECT_TRUE(nav->raycast({0, 0, 0}, {1, 0, 1}).hit);
  EXPECT_FALSE(agent("Walker").set_destination({3, 0, 3}));
  EXPECT_EQ(agent("Walker").path_status(), NavPathStatus::invalid);
  frames(30);
  EXPECT_EQ(at("Walker"), Vec3(0, 0, 0));
}

TEST_F(NavTest, ASliverOfGeometryThinnerThanACellBakesToAnEmptyMesh) {
  start_objects(R"(
  - name: Sign
    position: [0, 1, 0]
    components: [{type: BoxCollider, size: [2.6, 1.8, 0.05]}]
)");
  EXPECT_TRUE(nav->mesh().empty());
}

TEST_F(NavTest, NavAreaPutsGeometryInAnAreaOrLeavesItOut) {
  start_objects(kNavFloor + R"(
  - name: Blue
    position: [0, 0.5, 30]
    components:
      - {type: NavArea, area: 3}
      - {type: BoxCollider, size: [6, 1, 6]}
  - name: Ghost
    position: [0, 0.5, -30]
    components:
      - {type: NavArea, ignore: true}
      - {type: BoxCollider, size: [6, 1, 6]}
)");
  EXPECT_TRUE(nav->mesh().nearest_point({0, 1, 30}, 1u << 3));
  EXPECT_FALSE(nav->mesh().nearest_point({0, 1, 30}, 1u << 0));
  EXPECT_FALSE(nav->mesh().nearest_point({0, 1, -30}));
}

// A collider's `walkable` mark: true is ground, false an obstacle never walked on (its top
// included, though it is flat), unset leaves it to its slope. An obstacle still cuts the
// mesh round it.
TEST_F(NavTest, TheWalkableMarkMakesGroundOrAnObstacleAndUnsetLeavesItToTheSlope) {
  start_objects(kNavFloor + R"(
  - name: Marked
    position: [-6, 0.6, 5]
    components: [{type: BoxCollider, size: [5, 1.2, 5], walkable: true}]
  - name: Obstacle
    position: [0, 0.6, 5]
    components: [{type: BoxCollider, size: [5, 1.2, 5], walkable: false}]
  - name: Unmarked
    position: [6, 0.6, 5]
    components: [{type: BoxCollider, size: [5, 1.2, 5]}]
)");
  struct Case {
    float x;
    bool ground;
  };
  for (Case c : {Case{-6, true}, Case{0, false}, Case{6, true}}) {
    SCOPED_TRACE(c.x);
    auto top = nav->mesh().nearest_point({c.x, 1.3f, 5});
    EXPECT_EQ(top.has_value(), c.ground);
    if (top) {
      EXPECT_NEAR(top->y, 1.2f, 0.15f);
    }
  }
  hf::NavPath past = nav->find_path({0, 0, 1}, {0, 0, 9});
  EXPECT_EQ(past.status, NavPathStatus::complete);
  EXPECT_GT(past.length(), 9);  // round the obstacle, not over it
}

// The mesh is baked as the scene loads, before its objects wake: a body's collider (a kinematic
// character standing on the floor) is still no level geometry, and leaves no hole where it stands.
TEST_F(NavTest, ABodysColliderIsLeftOutOfTheBakeThoughTheSceneIsNotAwakeYet) {
  start_objects(kNavFloor + R"(
  - name: Walker
    position: [0, 0.9, 0]
    components:
      - {type: CapsuleCollider, radius: 0.4, height: 1.8}
      - {type: Rigidbody, isKinematic: true}
)");
  auto under = nav->mesh().nearest_point({0, 0.1f, 0});
  ASSERT_TRUE(under);
  EXPECT_NEAR(under->x, 0, 0.05f);
  EXPECT_NEAR(under->z, 0, 0.05f);
}

// A long way round: a serpentine of 150 lanes turns at both ends of each, more corners than
// any fixed buffer would hold, and the path still runs to its end.
TEST_F(NavTest, APathWithHundredsOfCornersRunsToItsEnd) {
  constexpr int kLanes = 150;
  constexpr float kPitch = 2, kLength = 12;
  std::string objects = fmt::format(R"(
  - name: Floor
    position: [0, -0.5, {}]
    components: [{{type: BoxCollider, size: [{}, 1, {}]}}]
)", kLanes * kPitch / 2, kLength + 2, kLanes * kPitch + 2);
  // Walls between the lanes, open at the left and the right end in turn.
  for (int k = 1; k < kLanes; ++k)
    objects += fmt::format("  - {{name: Wall{}, position: [{}, 1, {}], components: [{{type: BoxCollider, size: [{}, 2, 0.3]}}]}}\n",
                           k, k % 2 ? -1.5f : 1.5f, k * kPitch, kLength - 3);
  start_objects(objects);
  hf::Vec3 from{0, 0, kPitch / 2}, to{0, 0, kLanes * kPitch - kPitch / 2};
  hf::NavPath path = nav->find_path(from, to);
  ASSERT_EQ(path.status, NavPathStatus::complete);
  EXPECT_GE(path.corners.size(), 2u * kLanes);
  EXPECT_LT(glm::distance(path.corners.back(), to), 0.3f);
  EXPECT_GT(path.length(), kLanes * (kLength - 5));
}

}  // namespace
