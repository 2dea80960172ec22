// The defender: it follows and stays on command within its command sphere, and turns to what
// struck it, smoothly to a reported striker or about at once for a shot.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/messages.h"
#include "engine/core/transform.h"
#include "engine/physics/character_controller.h"
#include "npc/advanced_ai_defender.h"
#include "npc/ally_yard.h"
#include "support/harness.h"

namespace {

const char* guard_object = R"(
  - name: Guard
    components:
      - {type: AdvancedAiDefender, layers: {enemyUniqueLayer: [NPC], viewObstructionLayer: [Default]}}
    children:
      - name: Model
)";

class Defender : public AllyYard {
 public:
  void SetUp() override { start("Guard", guard_object, {0, 0, 2}); }
  game::AdvancedAiDefender& guard() { return *ally_as<game::AdvancedAiDefender>(); }
  void move_player(hf::Vec3 to) {
    AllyYard::move_player(to);
    game.frames(2);
  }
};

TEST_F(Defender, FollowsAndStaysOnTheKeysOrTheButtonsOnlyWithinItsCommandSphere) {
  struct Case {
    const char* name;
    void (*follow)(Defender&);
    void (*stay)(Defender&);
  } cases[] = {
      {"keys", [](Defender& t) { t.game.script("0 key_tap f"); }, [](Defender& t) { t.game.script("0 key_tap g"); }},
      {"buttons", [](Defender& t) { hf::send_message(*t.game.find("Guard"), "FollowCommand"); },
       [](Defender& t) { hf::send_message(*t.game.find("Guard"), "StayCommand"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    move_player({0, 0, 6});  // outside the 3 m command sphere
    c.follow(*this);
    game.run(1);
    EXPECT_FALSE(guard().following());

    move_player({0, 0, 2});
    c.follow(*this);
    game.frames(3);
    EXPECT_TRUE(guard().following());
    move_player({6, 0, 8});
    game.run(5);
    EXPECT_LE(glm::distance(at(), hf::Vec3(6, 0, 8)), 1.9f);  // within arrival distance (1.5 m)

    c.stay(*this);
    game.frames(3);
    EXPECT_FALSE(guard().following());
    hf::Vec3 resting = at();
    move_player({-6, 0, -6});
    game.run(3);
    EXPECT_LT(glm::distance(at(), resting), 0.1f) << "it stays";
  }
}

TEST_F(Defender, TurnsSmoothlyToAReportedStrikerAndAboutAtOnceForAShot) {
  hf::GameObject& o = *game.find("Guard");
  // A melee strike from its right: the enemy reports where it stands, then hits.
  hf::send_message(o, "GetEnemyPosition", hf::Vec3(5, 0, 0));
  hf::send_message(o, "GotHit", 5.0f);
  game.frames(2);
  EXPECT_TRUE(guard().turning());
  float early = hf::angle_between(o.transform().forward(), hf::Vec3(1, 0, 0));
  EXPECT_GT(early, 20) << "not there at once";
  game.run(1.5);
  EXPECT_FALSE(guard().turning());
  EXPECT_LT(hf::angle_between(o.transform().forward(), hf::Vec3(1, 0, 0)), 20);

  // A shot reports nothing: it turns about in one step.
  hf::Vec3 facing = o.transform().forward();
  hf::send_message(o, "GotHit", 5.0f);
  game.frames(2);
  EXPECT_FALSE(guard().turning());
  EXPECT_GT(hf::angle_between(o.transform().forward(), facing), 170);
  EXPECT_FLOAT_EQ(guard().health(), 90);
}

}  // namespace

namespace {

// An enemy in plain view is attacked at once; once it is dead the defender goes back to its
// orders (here: staying, so it stands again).
TEST(DefenderFight, AttacksAnEnemyInViewUntilItDiesThenStandsAgain) {
  hf::testing::Harness game;
  game.start_text(R"(
objects:
  - name: Floor
    position: [0, -0.5, 0]
    components: [{type: BoxCollider, size: [80, 1, 80]}]
  - name: Player
    tag: Player
    position: [0, 0, -30]
  - name: Guard
    layer: Companion
    components:
      - {type: CapsuleCollider, radius: 0.3, height: 1.8, center: [0, 0.9, 0]}
      - {type: Rigidbody, isKinematic: true}
      - {type: NavArea, ignore: true}
      - type: AdvancedAiDefender
        layers: {enemyUniqueLayer: [NPC], viewObstructionLayer: [Default]}
        meleeAttack: {meleeAttackDamage: [40], meleeAttacksInterval: 0.3}
    children:
      - name: Model
  - name: Foe
    layer: NPC
    position: [0, 0, 5]
    rotation: [0, 180, 0]
    components:
      - {type: CapsuleCollider, radius: 0.35, height: 1.8, center: [0, 0.9, 0]}
      - {type: Rigidbody, isKinematic: true, useGravity: false}
      - {type: NavArea, ignore: true}
      - {type: AdvancedAiEnemy, navigationRanges: {goIdleRadius: 5}, layers: {targetUniqueLayer: [PlayerBody], viewObstructionLayer: [Default]}}
    children:
      - name: Model
)");
  game.frames(2);
  auto& guard = *game.find("Guard")->get_component<game::AdvancedAiDefender>();
  EXPECT_TRUE(guard.attacking());
  EXPECT_EQ(guard.attacked(), game.find("Foe"));
  game.run(4);
  EXPECT_FALSE(guard.attacking()) << "the enemy is dead";
  hf::Vec3 resting = game.find("Guard")->transform().position();
  game.run(1);
  EXPECT_LT(glm::distance(game.find("Guard")->transform().position(), resting), 0.05f);
}

}  // namespace
