// Rays, lines, sphere sweeps and overlap spheres: masks, triggers, starting inside or against
// colliders, and seeing objects moved in the same frame.
#include <functional>

#include "physics_fixture.h"

namespace {

using hf::LayerMask;
using hf::QueryTriggers;
using hf::Vec3;

// Lanes along X, all facing a long wall whose near face is at z = 4.5.
const char* kLanes = R"(
objects:
  - name: Wall
    position: [0, 0, 5]
    components: [{type: BoxCollider, size: [20, 4, 1]}]
  - name: Player
    components: [{type: CapsuleCollider}]
  - name: Hidden
    layer: Ignore Raycast
    position: [2, 0, 3]
    components: [{type: BoxCollider}]
  - name: Volume
    position: [4, 0, 3]
    components: [{type: BoxCollider, isTrigger: true}]
  - name: Pieces
    position: [8, 0, 3]
    components:
      - type: MeshCollider
        boxes:
          - {center: [0, 2, 0], size: [1, 1, 1]}
          - {center: [0, 0, 0], size: [1, 1, 1]}
)";

// Direction is a unit vector in each row, so from + direction * distance is the point where the
// ray should strike.
struct RayCase {
  const char* what;
  Vec3 from;
  Vec3 direction;
  float max_distance;
  LayerMask mask;
  QueryTriggers triggers;
  const char* expect;  // object hit, or "" for none
  float distance;
};

class Queries : public PhysicsTest {
 protected:
  void SetUp() override { start(kLanes); }
};

// Distances run to the near face: the wall's is at 5 - 0.5 = 4.5, the hidden box's and the
// volume's at 3 - 0.5 = 2.5. From above, the ray starts at y = 4 and meets the upper box's top at
// 2 + 0.5 = 2.5, so it travels 1.5. In the last row the lower box lies straight beneath, yet is
// skipped too, because both boxes belong to one collider.
TEST_F(Queries, RaysAndLinesFollowMasksTriggersAndStartPoints) {
  const LayerMask all = LayerMask::all();
  const RayCase cases[] = {
      {"from inside the player's own capsule", {0, 0, 0}, {0, 0, 1}, 10, hf::kDefaultQueryMask, QueryTriggers::hit, "Wall", 4.5f},
      {"the default mask skips Ignore Raycast", {2, 0, 0}, {0, 0, 1}, 10, hf::kDefaultQueryMask, QueryTriggers::hit, "Wall", 4.5f},
      {"every layer sees it", {2, 0, 0}, {0, 0, 1}, 10, all, QueryTriggers::hit, "Hidden", 2.5f},
      {"triggers are hit by default", {4, 0, 0}, {0, 0, 1}, 10, all, QueryTriggers::hit, "Volume", 2.5f},
      {"unless told to ignore them", {4, 0, 0}, {0, 0, 1}, 10, all, QueryTriggers::ignore, "Wall", 4.5f},
      {"too short to reach", {6, 0, 0}, {0, 0, 1}, 4, all, QueryTriggers::hit, "", 0},
      {"a mask without the wall's layer", {6, 0, 0}, {0, 0, 1}, 10, LayerMask::of(5), QueryTriggers::hit, "", 0},
      {"the lower box of a multi-box collider", {8, 0, 0}, {0, 0, 1}, 10, all, QueryTriggers::hit, "Pieces", 2.5f},
      {"from above onto its upper box", {8, 4, 3}, {0, -1, 0}, 10, all, QueryTriggers::hit, "Pieces", 1.5f},
      {"starting inside one box skips the whole collider", {8, 2, 3}, {0, -1, 0}, 10, all, QueryTriggers::hit, "", 0},
  };
  for (const RayCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto hit = hf::raycast(c.from, c.direction, c.max_distance, c.mask, c.triggers);
    // The first character of expect is zero just for an empty string. A mismatch ends the test
    // here, before the hit is read.
    ASSERT_EQ(hit.has_value(), *c.expect != 0);
    if (!hit) continue;
    EXPECT_EQ(hit->object().name(), c.expect);
    EXPECT_NEAR(hit->distance, c.distance, 1e-3);
    EXPECT_NEAR(glm::distance(hit->point, c.from + c.direction * c.distance), 0, 1e-3);
    EXPECT_NEAR(glm::dot(hit->normal, c.direction), -1, 1e-3);
  }
}

// The wall's face is at z = 4.5: a line ending at z = 4 stops half a metre short, one ending at 6
// crosses it.
TEST_F(Queries, LinecastReportsOnlyWhatLiesBetweenItsEnds) {
  EXPECT_FALSE(hf::linecast({6, 0, 0}, {6, 0, 4}));
  auto hit = hf::linecast({6, 0, 0}, {6, 0, 6});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object().name(), "Wall");
  EXPECT_NEAR(hit->distance, 4.5f, 1e-3);
  // Sight lines from inside the player ignore the player.
  EXPECT_EQ(hf::linecast({0, 0.5f, 0}, {0, 0.5f, 6})->object().name(), "Wall");
}

// No frame is stepped between a change and the query after it, so each query must pick the change
// up itself. The lane at x = 6 holds only the wall, whose near face is its centre less half its
// depth: 8 - 0.5 = 7.5, then 8 - 1.5 = 6.5.
TEST_F(Queries, QueriesSeeWhatChangedThisFrame) {
  obj("Wall").transform().set_position({0, 0, 8});
  EXPECT_NEAR(hf::raycast({6, 0, 0}, {0, 0, 1}, 20)->distance, 7.5f, 1e-3);
  comp<hf::BoxCollider>("Wall").set_size({20, 4, 3});
  EXPECT_NEAR(hf::raycast({6, 0, 0}, {0, 0, 1}, 20)->distance, 6.5f, 1e-3);
  comp<hf::BoxCollider>("Wall").set_enabled(false);
  EXPECT_FALSE(hf::raycast({6, 0, 0}, {0, 0, 1}, 20));
  // Enabled again first, so that the next miss can come only from the object being inactive.
  comp<hf::BoxCollider>("Wall").set_enabled(true);
  obj("Wall").set_active(false);
  EXPECT_FALSE(hf::raycast({6, 0, 0}, {0, 0, 1}, 20));
  hf::GameObject& post = engine.create_object("Post");
  post.transform().set_position({6, 0, 2});
  post.add_component<hf::BoxCollider>();
  EXPECT_EQ(hf::raycast({6, 0, 0}, {0, 0, 1}, 20)->object().name(), "Post");
}

TEST_F(PhysicsTest, AColliderMovedByAReparentIsFoundInItsNewPlace) {
  start(R"(
objects:
  - name: A
    position: [0, 0, 0]
    children: [{name: Box, position: [0, 0, 5], components: [{type: BoxCollider}]}]
  - name: B
    position: [10, 0, 0]
)");
  // A has changed once more than B, so that a count of changes summed over the ancestors
  // would come out the same before and after the box moves from A to B.
  obj("A").transform().set_position({0, 0, 0});
  // This query finds the box at its old place before the move; without it, no outdated position
  // could be left behind to catch.
  EXPECT_EQ(hf::raycast({0, 0, 0}, {0, 0, 1}, 20)->object().name(), "Box");
  // Passing false keeps the local offset (0, 0, 5), so the box jumps from x = 0 to x = 10 instead
  // of staying where it was in the world.
  obj("A/Box").transform().set_parent(&obj("B").transform(), false);
  auto hit = hf::raycast({10, 0, 0}, {0, 0, 1}, 20);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 4.5f, 1e-3);
  EXPECT_FALSE(hf::raycast({0, 0, 0}, {0, 0, 1}, 20));
}

TEST_F(Queries, AQueryLooksAgainOnlyAtWhatChangedSinceTheLastOne) {
  const hf::PhysicsStats& stats = hf::PhysicsSystem::current().stats();
  struct Case {
    const char* what;
    std::function<void(Queries&)> change;
    int synced;  // by the first query after the change
  };
  // The rows share one scene and run in order: the last one disables the collider that the row
  // before it created. A collider that goes leaves nothing to sync, hence its 0.
  const Case cases[] = {
      {"nothing", [](Queries&) {}, 0},
      {"a collider moved", [](Queries& t) { t.obj("Wall").transform().set_position({0, 0, 6}); }, 1},
      {"its size", [](Queries& t) { t.comp<hf::BoxCollider>("Wall").set_size({20, 4, 2}); }, 1},
      {"its layer", [](Queries& t) { t.obj("Hidden").set_layer(0); }, 1},
      {"its trigger flag", [](Queries& t) { t.comp<hf::BoxCollider>("Volume").set_trigger(false); }, 1},
      {"a collider came", [](Queries& t) { t.engine.create_object("New").add_component<hf::SphereCollider>(); }, 1},
      {"one went", [](Queries& t) { t.comp<hf::SphereCollider>("New").set_enabled(false); }, 0},
  };
  steps(1);  // builds the world
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change(*this);
    // The counters are live behind a reference, so they are copied after the change; the
    // differences below then cover the queries alone.
    int queries = stats.queries, synced = stats.entries_synced;
    hf::raycast({6, 0, 0}, {0, 0, 1}, 20);
    EXPECT_EQ(stats.entries_synced - synced, c.synced);
    hf::overlap_sphere({0, 0, 0}, 1);
    hf::spherecast({6, 0, 0}, 0.1f, {0, 0, 1}, 20);
    EXPECT_EQ(stats.entries_synced - synced, c.synced);
    EXPECT_EQ(stats.queries - queries, 3);
  }
  steps(1);
  EXPECT_EQ(stats.queries, 0);  // counted afresh every frame
}

// Two blocks leave a gap 0.5 m wide in front of the far wall.
const char* kGap = R"(
objects:
  - name: Left
    position: [-1.25, 0, 5]
    components: [{type: BoxCollider, size: [2, 4, 1]}]
  - name: Right
    position: [1.25, 0, 5]
    components: [{type: BoxCollider, size: [2, 4, 1]}]
  - name: Far
    position: [0, 0, 10]
    components: [{type: BoxCollider, size: [20, 4, 1]}]
  - name: Player
    components: [{type: CapsuleCollider}]
)";

// The gap runs from x = -0.25 to 0.25, and distance is how far the sphere's centre travels: 9.5 -
// 0.2 = 9.3 to the far wall. In the second row the centre is 0.23 from the left edge and 0.27 from
// the right, so Left is touched first, at about 4.5 - sqrt(0.09 - 0.0529) = 4.31. At z = 5 a
// radius of 0.3 reaches 0.05 into both blocks while the centre is in neither, so the cast stops at
// 0.
TEST_F(PhysicsTest, SphereCastsFitThroughGapsOnlyWhenNarrowEnough) {
  start(kGap);
  struct Case {
    const char* what;
    Vec3 from;
    float radius;
    const char* expect;
    float distance;
  };
  const Case cases[] = {
      {"a sphere narrower than the gap passes to the far wall", {0, 0, 0}, 0.2f, "Far", 9.3f},
      {"a sphere wider than the gap catches its edges", {-0.02f, 0, 0}, 0.3f, "Left", 4.33f},
      {"starting in the gap against both blocks is blocked at once", {0, 0, 5}, 0.3f, "Left", 0},
      {"starting in the gap with room to spare is free", {0, 0, 5}, 0.2f, "Far", 4.3f},
      {"starting inside a block passes out of it", {-1.25f, 0, 5}, 0.2f, "Far", 4.3f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto hit = hf::spherecast(c.from, c.radius, {0, 0, 1}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object().name(), c.expect);
    // Box edges are rounded by a few centimetres of collision margin.
    EXPECT_NEAR(hit->distance, c.distance, 0.04f);
  }
}

// The sphere at (3, 0, 3.5) is 1 m from the wall's face and 0.5 m from both the hidden box and the
// volume, so a radius of 1.2 reaches all three. The expected order is that of kLanes.
TEST_F(Queries, OverlapSphereListsEveryColliderInCreationOrder) {
  auto names = [](const std::vector<hf::Collider*>& found) {
    std::vector<std::string> out;
    for (auto* c : found) out.push_back(c->name());
    return out;
  };
  using V = std::vector<std::string>;
  // Around the hidden box and the trigger volume, reaching the wall.
  EXPECT_EQ(names(hf::overlap_sphere({3, 0, 3.5f}, 1.2f)), (V{"Wall", "Volume"}));
  EXPECT_EQ(names(hf::overlap_sphere({3, 0, 3.5f}, 1.2f, LayerMask::all())), (V{"Wall", "Hidden", "Volume"}));
  EXPECT_EQ(names(hf::overlap_sphere({3, 0, 3.5f}, 1.2f, LayerMask::all(), QueryTriggers::ignore)),
            (V{"Wall", "Hidden"}));
  // A sphere wholly inside a collider overlaps it.
  EXPECT_EQ(names(hf::overlap_sphere({0, 0, 0}, 0.1f)), (V{"Player"}));
  EXPECT_TRUE(hf::overlap_sphere({0, 0, -5}, 1).empty());
}

}  // namespace
