// The kit's aggressive NPC: peaceful with the player in plain view until it is hit or alerted,
// then a fighter that alerts enemies and its own kind; and the kit's enemy prefabs in a yard.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "npc/advanced_ai_enemy.h"
#include "npc/advanced_ai_npc_aggressive.h"
#include "npc/player_health.h"
#include "support/harness.h"

namespace {

using game::AdvancedAiEnemy;
using game::AdvancedAiNpcAggressive;
using hf::Vec3;

constexpr const char* kYard = R"(
objects:
  - name: Floor
    position: [0, -0.5, 0]
    components: [{{type: BoxCollider, size: [30, 1, 30]}}]
  - name: Player
    tag: Player
    layer: PlayerBody
    position: [{px}, 0, {pz}]
    components:
      - {{type: CharacterController, height: 1.8, radius: 0.3, center: [0, 0.9, 0]}}
      - {{type: PlayerHealth, health: 1000}}
{extra}
)";

std::string character(const std::string& type, const std::string& name, Vec3 at, const std::string& fields) {
  std::string nav = type == "AdvancedAiEnemy" ? "navigationRanges" : "navigationMovement";
  return fmt::format(R"(
  - name: {0}
    layer: NPC
    position: [{1}, 0, {2}]
    children:
      - name: Model
      - name: _ProjectileOrigin
    components:
      - {{type: CapsuleCollider, height: 1.8, radius: 0.3, center: [0, 0.9, 0]}}
      - {{type: Rigidbody, isKinematic: true, useGravity: false}}
      - {{type: NavArea, ignore: true}}
      - type: {3}
        layers: {{targetUniqueLayer: [PlayerBody], viewObstructionLayer: [20]}}
        meleeAttack: {{meleeAttackDamage: [10], meleeAttacksInterval: 0.3}}
        {4}: {{viewSphereRadius: {5}, viewSphereCenter: [0, 0, 0], alertDistance: 8}}
{6}
)",
                     name, at.x, at.z, type, nav, fields.find("blind") != std::string::npos ? 0.1 : 10,
                     fields.find("blind") != std::string::npos ? "" : fields);
}

class Aggressive : public ::testing::Test {
 protected:
  void start(Vec3 player, const std::string& extra) {
    h.start_text(fmt::format(kYard, fmt::arg("px", player.x), fmt::arg("pz", player.z), fmt::arg("extra", extra)));
  }
  AdvancedAiNpcAggressive& npc(const std::string& name = "Npc") {
    return *h.find(name)->get_component<AdvancedAiNpcAggressive>();
  }
  Vec3 at(const std::string& name) { return h.find(name)->transform().position(); }
  float player_health() { return h.find("Player")->get_component<game::PlayerHealth>()->health; }
  hf::testing::Harness h;
};

TEST_F(Aggressive, InPlainViewItKeepsToItselfUntilItIsHitThenItFights) {
  start({0, 0, 4}, character("AdvancedAiNpcAggressive", "Npc", {0, 0, 0}, ""));
  h.run(3);  // the player in its view sphere all along
  EXPECT_TRUE(npc().peaceful());
  EXPECT_LT(glm::distance(at("Npc"), Vec3{0, 0, 0}), 0.1f);
  EXPECT_EQ(player_health(), 1000);

  npc().GotHit(5);
  EXPECT_TRUE(npc().peaceful());  // still, until it recovers from the hit
  h.run(5);
  EXPECT_FALSE(npc().peaceful());
  EXPECT_LT(glm::distance(at("Npc"), at("Player")), 2.0f);
  EXPECT_LT(player_health(), 1000);
}

// Idle and peaceful, it turns towards a player it hears, and goes nowhere.
TEST_F(Aggressive, APeacefulIdleNpcTurnsTowardsWhatItHears) {
  start({6, 0, 0}, character("AdvancedAiNpcAggressive", "Npc", {0, 0, 0}, R"(        generalParameters: {canHear: true}
        patrolMode: In_Place)"));
  auto& source = h.find("Player")->add_component<hf::AudioSource>();
  source.clip = {"sounds/heartbeat.wav", hf::Assets::instance().load<hf::AudioClip>("sounds/heartbeat.wav")};
  source.loop = true;
  source.play();
  h.run(3);
  EXPECT_TRUE(npc().peaceful());
  EXPECT_LT(glm::distance(at("Npc"), Vec3{0, 0, 0}), 0.1f);
  Vec3 facing = h.find("Npc")->transform().forward();
  EXPECT_GT(facing.x, 0.9f);  // towards +X, where the player stands
}

// Who alerts whom: an enemy's sighting reaches enemies only; a hostile aggressive NPC's reaches
// enemies and aggressive NPCs within alertDistance.
TEST_F(Aggressive, SightingsAlertByKind) {
  struct Case {
    const char* spotter;
    bool enemy_alerted, npc_alerted;
  };
  for (Case c : {Case{"AdvancedAiEnemy", true, false}, Case{"AdvancedAiNpcAggressive", true, true}}) {
    SCOPED_TRACE(c.spotter);
    start({0, 0, 3}, character(c.spotter, "Spotter", {0, 0, 0}, "") +
                         character("AdvancedAiEnemy", "Enemy", {-5, 0, -4}, "blind") +
                         character("AdvancedAiNpcAggressive", "Npc", {5, 0, -4}, "blind"));
    h.frames(1);
    if (std::string(c.spotter) == "AdvancedAiNpcAggressive") npc("Spotter").AlertOnSight();  // hostile now
    h.run(0.5);
    EXPECT_EQ(h.find("Enemy")->get_component<AdvancedAiEnemy>()->searching(), c.enemy_alerted);
    EXPECT_EQ(!npc().peaceful(), c.npc_alerted);
  }
}

// The kit's two enemy prefabs placed in a yard: both wake, find the player and hurt it.
TEST(EnemyPrefabs, TheMeleeAndTheRangedEnemyHurtThePlayer) {
  for (const char* prefab : {"enemy_melee", "enemy_ranged"}) {
    SCOPED_TRACE(prefab);
    hf::testing::Harness h;
    h.start_text(fmt::format(kYard, fmt::arg("px", 0), fmt::arg("pz", 4),
                             fmt::arg("extra", fmt::format("  - {{prefab: prefabs/npc/{}.prefab, name: Foe, position: [0, 0, -4]}}\n"
                                                           "  - {{name: WP_Group1, children: [{{name: A, position: [0, 0, -6]}}]}}",
                                                           prefab))));
    h.run(8);
    EXPECT_LT(h.find("Player")->get_component<game::PlayerHealth>()->health, 1000);
  }
}

}  // namespace
