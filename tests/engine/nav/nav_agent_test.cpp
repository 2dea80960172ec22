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

// Braking to the stopping point closes the gap a fraction at a time; a rounding error short of
// it still counts as there, or the agent would hold its path and creep for ever.
TEST_F(NavTest, AnAgentArrivesWhateverItsSpeedAndStoppingDistance) {
  start_objects(kWalker);
  auto& a = agent("Walker");
  for (float speed : {1.7f, 3.0f, 4.5f}) {
    for (float stop : {0.3f, 1.5f, 2.2f}) {
      a.speed = speed;
      a.stoppingDistance = stop;
      a.set_destination({at("Walker").x > 0 ? -6.0f : 6.0f, 0, -6});
      frames(600);
      EXPECT_FALSE(a.has_path()) << "speed " << speed << ", stopping at " << stop;
      EXPECT_EQ(a.remaining_distance(), 0);
    }
  }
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

// Four walls across the floor, open at alternate ends: the way from one corner of the floor to
// the one across turns eight times. The agent asks for what is left every frame as it walks,
// is sent elsewhere, has its end moved a little and is nudged aside; whatever the agent keeps
// between asks, the answer is the length of a path planned afresh from where it stands.
TEST_F(NavTest, TheRemainingDistanceIsTheWayLeftFromWhereTheAgentStands) {
  start_objects(kNavFloor + R"(
  - {name: W1, position: [-2, 1, -6], components: [{type: BoxCollider, size: [16, 2, 0.4]}]}
  - {name: W2, position: [2, 1, -2], components: [{type: BoxCollider, size: [16, 2, 0.4]}]}
  - {name: W3, position: [-2, 1, 2], components: [{type: BoxCollider, size: [16, 2, 0.4]}]}
  - {name: W4, position: [2, 1, 6], components: [{type: BoxCollider, size: [16, 2, 0.4]}]}
  - name: Walker
    position: [-8, 0, -8]
    components: [{type: NavMeshAgent, speed: 4, acceleration: 20}]
)");
  auto& a = agent("Walker");
  ASSERT_TRUE(a.set_destination({-8, 0, 8}));
  EXPECT_GT(a.remaining_distance(), 50);
  int asked = 0;
  for (int i = 0; i < 1200 && a.has_path(); ++i) {
    frames(1);
    if (i == 100) a.set_destination({8, 0, 8});
    if (i == 200) a.set_destination({7.7f, 0, 8.2f});
    if (i % 9 == 0) a.move({0, 0, 0.05f});
    if (!a.has_path()) break;
    float fresh = nav->find_path(at("Walker"), *a.destination()).length();
    ASSERT_NEAR(a.remaining_distance(), fresh, 0.05f) << "frame " << i;
    for (float cap : {3.0f, 15.0f}) ASSERT_EQ(a.remaining_distance_up_to(cap), std::min(a.remaining_distance(), cap));
    ++asked;
  }
  EXPECT_GT(asked, 300);
  EXPECT_NEAR(glm::distance(at("Walker"), Vec3(7.7f, 0, 8.2f)), 0, 0.1f);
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

// Agents of many sizes, packed and all sent to one spot, end up apart: each keeps clear of
// every agent it overlaps, however the ground between them is divided.
TEST_F(NavTest, ACrowdOfAgentsOfManySizesEndsUpApart) {
  std::string crowd = kNavFloor;
  const float radii[] = {0.3f, 0.9f, 0.5f, 0.4f, 0.7f, 0.35f};
  for (int i = 0; i < 18; ++i)
    crowd += "  - {name: A" + std::to_string(i) + ", position: [" + std::to_string(-3 + (i % 6) * 1.1f) + ", 0, " +
             std::to_string(-2 + (i / 6) * 1.3f) + "], components: [{type: NavMeshAgent, acceleration: 20, radius: " +
             std::to_string(radii[i % 6]) + "}]}\n";
  start_objects(crowd);
  for (int i = 0; i < 18; ++i) agent("A" + std::to_string(i)).set_destination({0.3f, 0, 0.2f});
  frames(600);
  for (int i = 0; i < 18; ++i)
    for (int j = i + 1; j < 18; ++j) {
      hf::Vec3 d = at("A" + std::to_string(i)) - at("A" + std::to_string(j));
      float reach = radii[i % 6] + radii[j % 6];
      EXPECT_GT(glm::length(hf::Vec3(d.x, 0, d.z)), 0.9f * reach) << "A" << i << " and A" << j;
    }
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
