// Navigation agents: planning at once, walking there, stopping and resuming, moving by an
// offset along the mesh, crossing an off-mesh link, and keeping apart.
#include "nav_fixture.h"

namespace {

using hf::NavPathStatus;
using hf::Vec3;

const std::string kWalker = kNavFloor + R"(
  - name: Walker
    position: [-6, 0, -6]
    components: [{type: NavMeshAgent, speed: 3, acceleration: 20}]
)";

TEST_F(NavTest, BeforeAnyDestinationAnAgentHasNoPathAndNothingLeft) {
  start_objects(kWalker);
  auto& a = agent("Walker");
  EXPECT_FALSE(a.has_path());
  EXPECT_EQ(a.path_status(), NavPathStatus::complete);
  EXPECT_EQ(a.remaining_distance(), 0);
  EXPECT_FALSE(a.path_pending());
}

TEST_F(NavTest, SettingADestinationPlansAtOnceAndTheAgentWalksThereOnTheMesh) {
  start_objects(kWalker);
  auto& a = agent("Walker");
  ASSERT_TRUE(a.set_destination({6, 0, -6}));
  EXPECT_FALSE(a.path_pending());
  EXPECT_TRUE(a.has_path());
  EXPECT_EQ(a.path_status(), NavPathStatus::complete);
  EXPECT_NEAR(a.remaining_distance(), 12, 0.1f);
  frames(60);
  EXPECT_NEAR(at("Walker").x, -6 + 3 * 1.0f, 0.4f);  // at its speed, less the start
  EXPECT_NEAR(glm::length(a.velocity()), 3, 0.05f);
  EXPECT_NEAR(a.remaining_distance(), 12 - (at("Walker").x + 6), 0.05f);
  frames(240);
  EXPECT_NEAR(at("Walker").x, 6, 0.06f);
  EXPECT_FALSE(a.has_path());
  EXPECT_EQ(a.remaining_distance(), 0);
}

TEST_F(NavTest, StoppingKeepsThePathAndResumingWalksOn) {
  start_objects(kWalker);
  auto& a = agent("Walker");
  a.set_destination({6, 0, -6});
  frames(20);
  a.stop();
  frames(1);
  Vec3 held = at("Walker");
  frames(30);
  EXPECT_EQ(at("Walker"), held);
  EXPECT_TRUE(a.has_path());
  EXPECT_TRUE(a.is_stopped());
  EXPECT_GT(a.remaining_distance(), 8);
  a.resume();
  frames(30);
  EXPECT_GT(at("Walker").x, held.x + 1);
}

TEST_F(NavTest, AnAgentArrivesAtItsStoppingDistance) {
  start_objects(kWalker);
  auto& a = agent("Walker");
  a.stoppingDistance = 2.5f;
  a.set_destination({6, 0, -6});
  frames(300);
  EXPECT_NEAR(at("Walker").x, 6 - 2.5f, 0.1f);
  EXPECT_FALSE(a.has_path());  // arrived
  EXPECT_LT(glm::length(a.velocity()), 0.01f);
}

TEST_F(NavTest, MovingByAnOffsetStopsAtTheMeshsEdgeAndADestinationOffTheMeshFails) {
  start_objects(kWalker);
  auto& a = agent("Walker");
  a.move({-20, 0, 0});
  EXPECT_NEAR(at("Walker").x, -10 + 0.4f, 0.25f);
  EXPECT_NEAR(at("Walker").z, -6, 0.01f);
  EXPECT_FALSE(a.set_destination({40, 0, 0}));
  EXPECT_FALSE(a.has_path());
  EXPECT_EQ(a.path_status(), NavPathStatus::invalid);
}

TEST_F(NavTest, ADestinationAcrossTheWallIsReachedRoundItsEnd) {
  start_objects(kWalker + R"(
  - name: Wall
    position: [-1, 1, 0]
    components: [{type: BoxCollider, size: [18, 2, 0.4]}]
)");
  auto& a = agent("Walker");
  ASSERT_TRUE(a.set_destination({-6, 0, 6}));
  EXPECT_GT(a.remaining_distance(), 20);
  float widest = 0;
  for (int i = 0; i < 1200 && a.has_path(); ++i) {
    frames(1);
    widest = std::max(widest, at("Walker").x);
    // Never through the wall.
    if (at("Walker").x < 7.5f) {
      EXPECT_TRUE(at("Walker").z < -0.4f || at("Walker").z > 0.4f);
    }
  }
  EXPECT_GT(widest, 7.5f);
  EXPECT_NEAR(glm::distance(at("Walker"), Vec3(-6, 0, 6)), 0, 0.1f);
}

TEST_F(NavTest, AnOffMeshLinkIsCrossedInAStraightLineAtTheAgentsSpeed) {
  start_objects(R"(
  - name: Near
    position: [0, -0.5, 0]
    components: [{type: BoxCollider, size: [6, 1, 6]}]
  - name: Far
    position: [9, -0.5, 0]
    components: [{type: BoxCollider, size: [6, 1, 6]}]
  - name: Jump
    position: [2.4, 0, 0]
    components: [{type: NavLink, end: Jump/Landing, twoWay: false}]
    children:
      - {name: Landing, position: [4.2, 0, 0]}
  - name: Walker
    position: [-1, 0, 0]
    components: [{type: NavMeshAgent, speed: 3, acceleration: 50}]
)");
  auto& a = agent("Walker");
  ASSERT_TRUE(a.set_destination({10, 0, 0}));
  EXPECT_EQ(a.path_status(), NavPathStatus::complete);
  bool crossed = false;
  for (int i = 0; i < 600 && a.has_path(); ++i) {
    frames(1);
    if (a.on_off_mesh_link()) {
      crossed = true;
      EXPECT_NEAR(a.link_start().x, 2.4f, 0.3f);
      EXPECT_NEAR(a.link_end().x, 6.6f, 0.3f);
      EXPECT_NEAR(glm::length(a.velocity()), 3, 0.01f);
    }
  }
  EXPECT_TRUE(crossed);
  EXPECT_NEAR(at("Walker").x, 10, 0.1f);
  // One way only: nothing leads back.
  EXPECT_NE(nav->find_path({10, 0, 0}, {0, 0, 0}).status, NavPathStatus::complete);
}

TEST_F(NavTest, AgentsOnTheSameSpotArePushedApart) {
  start_objects(kNavFloor + R"(
  - name: A
    components: [{type: NavMeshAgent, radius: 0.5}]
  - name: B
    components: [{type: NavMeshAgent, radius: 0.5}]
)");
  frames(60);
  EXPECT_GT(glm::distance(at("A"), at("B")), 0.9f);
}

TEST_F(NavTest, AnAgentAddedAtRunTimeWalksAndOneDestroyedIsForgotten) {
  start_objects(kNavFloor);
  auto& o = engine.create_object("Late");
  o.transform().set_position({1, 0, 1});
  auto& a = o.add_component<hf::NavMeshAgent>();
  ASSERT_TRUE(a.set_destination({4, 0, 1}));
  frames(120);
  EXPECT_NEAR(o.transform().position().x, 4, 0.1f);
  engine.destroy(o);
  frames(1);
  EXPECT_TRUE(nav->agents().empty());
}

}  // namespace
