// The kit's enemy on a small yard: dormant, patrolling, spotting, attacking at its ranges,
// reloading, searching, alerting, retreating, fighting a companion and dying.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/log.h"
#include "engine/core/messages.h"
#include "engine/core/transform.h"
#include "npc/advanced_ai_enemy.h"
#include "npc/player_health.h"
#include "support/harness.h"

namespace {

using game::AdvancedAiEnemy;
using hf::Vec3;

// A companion as enemies see it: a kit character they fight, losing health to their blows.
struct Friend : game::KitCharacter {
  float botHealth = 30;
  hf::Vec3 struck_from{0, 0, 0};
  float health() const override { return botHealth; }
  bool fought_by_enemies() const override { return true; }
  void GotHit(float d) { botHealth -= d; }
  void GetEnemyPosition(hf::Vec3 p) { struck_from = p; }
  static void describe(hf::Describe<Friend>& d) {
    d.field("botHealth", &Friend::botHealth);
    d.op("GotHit", &Friend::GotHit);
    d.op("GetEnemyPosition", &Friend::GetEnemyPosition);
  }
};
HF_COMPONENT(Friend, "TestFriend")

// A 30 x 30 m yard; the prey is a character capsule tagged "Player" on PlayerBody, with the
// kit's player health. Walls go on layer 20, which is the enemies' obstruction layer.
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

std::string enemy(const std::string& name, Vec3 at, const std::string& fields) {
  return fmt::format(R"(
  - name: {0}
    layer: NPC
    position: [{1}, 0, {2}]
    children:
      - name: Model
      - name: _ProjectileOrigin
        position: [0, 1.2, 0.4]
    components:
      - {{type: CapsuleCollider, height: 1.8, radius: 0.3, center: [0, 0.9, 0]}}
      - {{type: Rigidbody, isKinematic: true, useGravity: false}}
      - {{type: NavArea, ignore: true}}
      - type: AdvancedAiEnemy
        layers: {{targetUniqueLayer: [PlayerBody], viewObstructionLayer: [20], CompanionUniqueLayer: [NPC]}}
{3}
)",
                     name, at.x, at.z, fields);
}

const std::string wall_between = R"(
  - name: Wall
    layer: 20
    position: [0, 0.9, 0]
    components: [{type: BoxCollider, size: [8, 2.2, 0.4]}]
)";

std::shared_ptr<hf::AnimationClip> clip(const std::string& name, float length) {
  auto c = std::make_shared<hf::AnimationClip>();
  c->name = name;
  c->length = length;
  return c;
}

class Enemy : public ::testing::Test {
 protected:
  void start(Vec3 player, const std::string& extra) {
    h.start_text(fmt::format(kYard, fmt::arg("px", player.x), fmt::arg("pz", player.z), fmt::arg("extra", extra)));
  }
  AdvancedAiEnemy& ai(const std::string& name = "Enemy") { return *h.find(name)->get_component<AdvancedAiEnemy>(); }
  Vec3 at(const std::string& name) { return h.find(name)->transform().position(); }
  float player_health() { return h.find("Player")->get_component<game::PlayerHealth>()->health; }
  void move_player(Vec3 p) { h.find("Player")->transform().set_position(p); }
  hf::testing::Harness h;
};

// ---------------------------------------------------------------- waking and sight

TEST_F(Enemy, OutsideTheWakeUpSphereItStandsIdle) {
  start({12, 0, 12}, enemy("Enemy", {-10, 0, -10}, R"(        navigationRanges: {goIdleRadius: 5}
        patrolMode: Dynamic_Wandering
        meleeAttack: {meleeAttackDamage: [10]})"));
  h.run(4);
  EXPECT_LT(glm::distance(at("Enemy"), Vec3{-10, 0, -10}), 0.1f);
  EXPECT_EQ(player_health(), 1000);
}

TEST_F(Enemy, ASeenTargetIsChasedAndStruck) {
  start({0, 0, 6}, enemy("Enemy", {0, 0, -6}, R"(        navigationRanges: {viewSphereRadius: 20}
        meleeAttack: {meleeAttackDamage: [10], meleeAttacksInterval: 0.5})"));
  h.run(6);
  EXPECT_LT(glm::distance(at("Enemy"), at("Player")), 2.5f);
  EXPECT_LT(player_health(), 1000);
}

// Behind the wall the target is not seen: a Stupid enemy stays on its patrol (in place), a Smart
// one that saw it walks to where it went.
TEST_F(Enemy, BehindAnObstructionOnlyASmartEnemySearches) {
  for (const char* mode : {"Stupid", "Smart"}) {
    SCOPED_TRACE(mode);
    start({4, 0, -4}, wall_between + enemy("Enemy", {0, 0, -5}, fmt::format(R"(        intelligenceMode: {}
        navigationRanges: {{viewSphereRadius: 8, viewSphereCenter: [0, 0, 0], chasingSpeed: 0.5}})",
                                                                            mode)));
    h.run(0.5);
    move_player({0, 0, 4});  // behind the wall, still in both spheres
    bool smart = std::string(mode) == "Smart";
    h.run(6);
    float walked = glm::distance(at("Enemy"), Vec3{0, 0, -5});
    if (smart) EXPECT_GT(walked, 2.0f);
    else EXPECT_LT(walked, 1.0f);
  }
}

// ---------------------------------------------------------------- attacks

TEST_F(Enemy, MeleeRangedStrikesCloseShootsMidRangeAndChasesBeyond) {
  struct Case {
    float distance;
    bool melee, ranged;
  };
  for (Case c : {Case{1.2f, true, false}, Case{3.5f, false, true}, Case{8, false, false}}) {
    SCOPED_TRACE(c.distance);
    // It cannot move, so its remaining distance stays what the case sets.
    start({0, 0, c.distance}, enemy("Enemy", {0, 0, 0}, R"(        attackMode: Melee_Ranged
        navigationRanges: {chasingSpeed: 0, viewSphereRadius: 12, viewSphereCenter: [0, 0, 0]}
        meleeAttack: {meleeAttacksInterval: 5}
        rangedAttack: {shootDistance: 5, rangedAttackInterval: 5})"));
    h.run(0.5);
    EXPECT_EQ(ai().melee_running(), c.melee);
    EXPECT_EQ(ai().ranged_running(), c.ranged);
  }
}

TEST_F(Enemy, AfterReloadTimesShotsItReloadsForTheReloadClipsLength) {
  for (float reload : {1.0f, 0.0f}) {  // 0: no reload clip, the reload is over at once
    SCOPED_TRACE(reload);
    start({0, 0, 3}, enemy("Enemy", {0, 0, 0}, R"(        attackMode: Ranged
        navigationRanges: {chasingSpeed: 0, viewSphereRadius: 12, viewSphereCenter: [0, 0, 0]}
        rangedAttack: {shootDistance: 5, rangedAttackInterval: 0.2, reloadTimes: 2})"));
    if (reload > 0) ai().animations.reloadAnim = {"reload", clip("reload", reload)};
    double began = -1, ended = -1;
    bool saw_two_shots = false;
    for (int f = 0; f < 150 && ended < 0; ++f) {
      h.frames(1);
      saw_two_shots = saw_two_shots || ai().shots_since_reload() == 2;
      if (ai().reloading() && began < 0) began = h.now();
      if (!ai().reloading() && began >= 0) ended = h.now();
      ASSERT_LE(ai().shots_since_reload(), 2);
    }
    EXPECT_TRUE(saw_two_shots);
    if (reload > 0) {
      ASSERT_GE(ended, 0);
      EXPECT_NEAR(ended - began, reload, 0.05);
    } else {
      EXPECT_LT(began, 0);  // never seen reloading: it was over in the step that began it
    }
  }
}

// Two strike clips and one damage: the second clip's blows do nothing, said once.
TEST_F(Enemy, AMeleeListShorterThanItsClipsGivesTheMissingBlowsNoDamageAndOneWarning) {
  int warnings = 0;
  hf::set_log_sink([&](const hf::LogLine& l) {
    if (l.text.find("has no damage or sound") != std::string::npos) ++warnings;
  });
  start({0, 0, 2}, enemy("Enemy", {0, 0, 0}, R"(        navigationRanges: {viewSphereRadius: 12, viewSphereCenter: [0, 0, 0]}
        meleeAttack: {meleeAttackDamage: [10], meleeAttacksInterval: 0.1})"));
  ai().animations.meleeAttackAnim = {{"a", clip("a", 0.2f)}, {"b", clip("b", 0.2f)}};
  h.run(6);
  hf::reset_log_sink();
  float lost = 1000 - player_health();
  EXPECT_GT(lost, 0);
  EXPECT_EQ(std::fmod(lost, 10.0f), 0.0f);
  EXPECT_EQ(warnings, 1);
}

TEST_F(Enemy, ShotsLeaveTheMarkerAndHurtTheTarget) {
  start({0, 0, 4}, enemy("Enemy", {0, 0, 0}, R"(        attackMode: Ranged
        navigationRanges: {chasingSpeed: 0, viewSphereRadius: 12, viewSphereCenter: [0, 0, 0]}
        rangedAttack: {shootDistance: 6, rangedAttackInterval: 0.3, rangedProjectileDamage: 7,
                       projectilePrefab: prefabs/npc/bullet.prefab})"));
  h.run(2);
  EXPECT_LT(player_health(), 1000);
  EXPECT_EQ(std::fmod(1000 - player_health(), 7.0f), 0.0f);
}

// ---------------------------------------------------------------- hits and death

TEST_F(Enemy, AHitToExactlyZeroKillsAtOnceAndOneBelowZeroTheNextFrame) {
  for (float hit : {20.0f, 30.0f}) {
    SCOPED_TRACE(hit);
    start({12, 0, 12}, enemy("Enemy", {0, 0, 0}, "        generalParameters: {botHealth: 20}"));
    h.frames(1);
    ai().GotHit(hit);
    EXPECT_EQ(ai().dead(), hit == 20);
    h.frames(1);
    ASSERT_NE(h.find("Enemy"), nullptr);
    EXPECT_EQ(h.find("Enemy")->layer(), 0);  // dead by now, either way
    EXPECT_EQ(h.find("Enemy")->get_component<AdvancedAiEnemy>(), nullptr);
  }
}

// The second case is struck far past its retreat health at once: no retreat and no wounded
// stand (with its looping idle sound) may start on the corpse and keep it waiting.
TEST_F(Enemy, ADyingEnemyWithLoopingAndDeathSoundsFadesAwayAndTheFramesGoOn) {
  for (const char* general : {"{disappearOnDeath: true, disappearDelay: 0.5}",
                              "{disappearOnDeath: true, disappearDelay: 0.5, canRetreat: true, retreatHealth: 30}"}) {
    SCOPED_TRACE(general);
    start({0, 0, 3}, enemy("Enemy", {0, 0, 0}, fmt::format(R"(        generalParameters: {}
        navigationRanges: {{viewSphereRadius: 12, viewSphereCenter: [0, 0, 0], retreatDistance: 6}}
        sounds: {{chasingSfx: sounds/static_hiss.wav, idleSfx: sounds/monster_breath.wav, dieSfx: sounds/door_slam.wav}})",
                                                         general)));
    h.run(1);
    ai().GotHit(1000);
    h.run(1.5);
    EXPECT_EQ(h.find("Enemy"), nullptr);
    h.run(1);  // nothing left to run, and the frames still go
  }
}

// Ragdolls take the body's place at its pose and size; with a death clip they play it first,
// in the physics step, as "DeathAnimation".
TEST_F(Enemy, ADeathIntoARagdollLeavesItAtTheBodysScaleWithOrWithoutTheDeathClip) {
  for (bool with_clip : {true, false}) {
    SCOPED_TRACE(with_clip);
    start({12, 0, 12}, enemy("Enemy", {2, 0, 2}, fmt::format(R"(        generalParameters: {{ragdollifyOnDeath: true, ragdollPlayDieAnim: {},
                            ragdollPrefab: prefabs/npc/ragdoll.prefab}}
        animations: {{deathAnim: [clips/npc/npc_die.clip]}})",
                                                             with_clip)));
    h.find("Enemy")->transform().set_local_scale({1.2f, 1.2f, 1.2f});
    h.frames(1);
    ai().GotHit(100);
    h.frames(1);
    EXPECT_EQ(h.find("Enemy"), nullptr);
    hf::GameObject* doll = h.find("Ragdoll");
    ASSERT_NE(doll, nullptr);
    EXPECT_FLOAT_EQ(doll->transform().local_scale().x, 1.2f);
    auto* animation = doll->get_component<hf::Animation>();
    EXPECT_EQ(animation && animation->is_playing("DeathAnimation"), with_clip);
    if (with_clip) {
      EXPECT_TRUE(animation->animate_physics);
    }
  }
}

// With the target far off, and with it inside the wake-up sphere as that is switched off.
TEST_F(Enemy, AtRetreatHealthItWalksAwayNeverAheadAndStandsWounded) {
  for (Vec3 player : {Vec3{5, 0, 14}, Vec3{5, 0, -7}}) {
    SCOPED_TRACE(player.z);
    start(player, enemy("Enemy", {5, 0, -10}, R"(        generalParameters: {canRetreat: true, retreatHealth: 50}
        navigationRanges: {retreatDistance: 6, goIdleRadius: 5})"));
    h.run(0.5);
    Vec3 start_at = at("Enemy");
    Vec3 ahead = h.find("Enemy")->transform().forward();
    ai().GotHit(60);
    h.run(8);
    EXPECT_TRUE(ai().wounded());
    Vec3 moved = at("Enemy") - start_at;
    EXPECT_GT(glm::length(moved), 3.0f);
    EXPECT_LT(glm::dot(glm::normalize(moved), ahead), 0.95f);  // never straight ahead
  }
}

// In a closed room no candidate has a path: one pass over them, then it stands wounded.
TEST_F(Enemy, InAClosedRoomTheRetreatGivesUpAtOnce) {
  std::string room;
  for (auto [x, z, sx, sz] : {std::tuple{0.f, 2.f, 4.4f, 0.4f}, {0.f, -2.f, 4.4f, 0.4f}, {2.f, 0.f, 0.4f, 4.4f},
                              {-2.f, 0.f, 0.4f, 4.4f}})
    room += fmt::format("  - {{name: W, layer: 20, position: [{}, 1, {}], components: [{{type: BoxCollider, size: [{}, 2, {}]}}]}}\n",
                        x + 6, z + 6, sx, sz);
  start({-12, 0, -12}, room + enemy("Enemy", {6, 0, 6}, R"(        generalParameters: {canRetreat: true, retreatHealth: 50}
        navigationRanges: {retreatDistance: 8, goIdleRadius: 5})"));
  h.frames(1);
  ai().GotHit(60);
  h.run(3);
  EXPECT_TRUE(ai().wounded());
  EXPECT_LT(glm::distance(at("Enemy"), Vec3{6, 0, 6}), 0.3f);
}

// ---------------------------------------------------------------- comrades

TEST_F(Enemy, ASightingAlertsTheEnemiesWithinAlertDistanceOnly) {
  start({0, 0, 3}, enemy("Enemy", {0, 0, 0}, R"(        navigationRanges: {alertDistance: 8, viewSphereRadius: 6, viewSphereCenter: [0, 0, 0]})") +
                       enemy("Near", {-6, 0, -4}, R"(        navigationRanges: {viewSphereRadius: 0.1})") +
                       enemy("Far", {12, 0, -12}, R"(        navigationRanges: {viewSphereRadius: 0.1})"));
  h.run(0.5);
  EXPECT_TRUE(ai("Near").searching());
  EXPECT_FALSE(ai("Far").searching());
  EXPECT_LT(glm::distance(ai("Near").last_target_position(), Vec3{0, 0, 3}), 0.1f);
}

// A companion in view is fought instead of the target until its health is gone; then the enemy
// goes back to its target.
TEST_F(Enemy, ACompanionInViewIsFoughtToZeroBeforeTheTarget) {
  start({0, 0, 8}, enemy("Enemy", {0, 0, 0}, R"(        navigationRanges: {viewSphereRadius: 10, viewSphereCenter: [0, 0, 0]}
        meleeAttack: {meleeAttackDamage: [10], meleeAttacksInterval: 0.3})") + R"(
  - name: Friend
    layer: NPC
    position: [3, 0, 1]
    components:
      - {type: CapsuleCollider, height: 1.8, radius: 0.3, center: [0, 0.9, 0]}
      - {type: Rigidbody, isKinematic: true, useGravity: false}
      - {type: NavArea, ignore: true}
      - {type: TestFriend}
)");
  h.run(0.5);
  EXPECT_TRUE(ai().fighting_companion());
  h.run(6);
  auto& pal = *h.find("Friend")->get_component<Friend>();
  EXPECT_LE(pal.botHealth, 0);
  EXPECT_GT(glm::length(pal.struck_from), 0.5f);  // told where the blows came from
  EXPECT_FALSE(ai().fighting_companion());
  h.run(4);
  EXPECT_LT(player_health(), 1000);
}

// An ally's trigger volume (its command sphere) reaching into the view is no ally in sight.
TEST_F(Enemy, AnAllysTriggerSphereInViewIsNotFought) {
  start({0, 0, 20}, enemy("Enemy", {0, 0, 0}, R"(        navigationRanges: {viewSphereRadius: 6, viewSphereCenter: [0, 0, 0]})") + R"(
  - name: Friend
    layer: NPC
    position: [0, 0, -12]
    components:
      - {type: CapsuleCollider, height: 1.8, radius: 0.3, center: [0, 0.9, 0]}
      - {type: Rigidbody, isKinematic: true, useGravity: false}
      - {type: NavArea, ignore: true}
      - {type: SphereCollider, isTrigger: true, radius: 8}
      - {type: TestFriend}
)");
  h.run(0.5);
  EXPECT_FALSE(ai().fighting_companion());
}

// A companion whose object is gone mid-fight (a ragdoll took its place, or it faded away) is
// dropped at once; the enemy turns back to its target instead of reaching for the old one.
TEST_F(Enemy, ACompanionDestroyedMidFightIsDroppedAndTheTargetFoughtAgain) {
  start({0, 0, 6}, enemy("Enemy", {0, 0, 0}, R"(        navigationRanges: {viewSphereRadius: 10, viewSphereCenter: [0, 0, 0]}
        meleeAttack: {meleeAttackDamage: [10], meleeAttacksInterval: 0.3})") + R"(
  - name: Friend
    layer: NPC
    position: [3, 0, 1]
    components:
      - {type: CapsuleCollider, height: 1.8, radius: 0.3, center: [0, 0.9, 0]}
      - {type: Rigidbody, isKinematic: true, useGravity: false}
      - {type: NavArea, ignore: true}
      - {type: TestFriend, botHealth: 1000}
)");
  h.run(1);
  ASSERT_TRUE(ai().fighting_companion());
  hf::destroy(*h.find("Friend"));
  h.run(0.2);
  EXPECT_FALSE(ai().fighting_companion());
  h.run(5);
  EXPECT_LT(player_health(), 1000);
}

// A hit alerts the comrades around; a defender's blow does not, and the enemy turns to where
// the defender said it stood.
TEST_F(Enemy, AHitAlertsComradesADefendersBlowTurnsTheEnemyInstead) {
  for (bool from_defender : {false, true}) {
    SCOPED_TRACE(from_defender);
    start({-12, 0, 12}, enemy("Enemy", {0, 0, 0}, "        navigationRanges: {alertDistance: 8, goIdleRadius: 5}") +
                            enemy("Near", {0, 0, -5}, "        navigationRanges: {goIdleRadius: 5}"));
    h.frames(1);
    auto& hit = *h.find("Enemy");
    if (from_defender) {
      hf::send_message(hit, "GotHitFromDefender", 10.0f);
      hf::send_message(hit, "GetPosition", Vec3{6, 0, 0});
    } else {
      hf::send_message(hit, "Damage", 10.0f);
    }
    h.run(2);
    EXPECT_EQ(ai().generalParameters.botHealth, 90);
    EXPECT_EQ(ai("Near").searching(), !from_defender);
    if (from_defender) {
      EXPECT_GT(hit.transform().forward().x, 0.9f);
    }
  }
}

TEST_F(Enemy, WaypointsWithoutTheirGroupArePatrolledInPlaceWithOneWarning) {
  int warnings = 0;
  hf::set_log_sink([&](const hf::LogLine& l) {
    if (l.text.find("no waypoints") != std::string::npos) ++warnings;
  });
  start({12, 0, 12}, enemy("Enemy", {0, 0, 0}, "        patrolMode: Waypoints\n        waypointsGroup: Nowhere"));
  h.run(1);
  hf::reset_log_sink();
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(ai().patrol(), game::HostilePatrol::In_Place);
}

}  // namespace
