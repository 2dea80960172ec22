// Shots of the NPC kit: what they do to what they strike, and how long they last.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "npc/example_shoot.h"
#include "npc/kit_character.h"
#include "npc/projectile.h"
#include "support/harness.h"

namespace {

// Records what reaches it by message, as the player's health or a kit character would.
struct Struck : game::KitCharacter {
  float got_hit = 0;
  float lost = 0;
  void GotHit(float d) { got_hit += d; }
  void SubtractHealth(float d) { lost += d; }
  static void describe(hf::Describe<Struck>& d) {
    d.op("GotHit", &Struck::GotHit);
    d.op("SubtractHealth", &Struck::SubtractHealth);
  }
};
HF_COMPONENT(Struck, "TestStruck")

// A gun at the origin aiming along +Z at whatever the case puts 3 m ahead, and a floor named
// "Plane" that no shot may take for its own.
std::string range(const std::string& ahead, const std::string& shot = "") {
  return R"(
objects:
  - name: Plane
    position: [0, -5, 0]
    components: [{type: BoxCollider, size: [40, 1, 40]}]
  - name: Shooter
    tag: Player
    position: [0, 0, -2]
    components: [{type: BoxCollider, size: [0.5, 0.5, 0.5]}]
  - name: Gun
    components:
      - {type: ExampleShoot, bulletPrefab: prefabs/npc/bullet.prefab, bulletSpeed: 20, damageAmount: 7)" +
         shot + R"(}
  - name: Ahead
    position: [0, 0, 3]
)" + ahead + "\n";
}

const std::string wall = "    components: [{type: BoxCollider, size: [4, 4, 0.5]}]";
const std::string impact =
    ", projectileDecal: textures/glass_crack.png, decalsDestructionTime: 4, "
    "projecitleImpactFx: prefabs/npc/bullet_impact.prefab";

struct Range {
  hf::testing::Harness game;
  game::Projectile* shot = nullptr;
  hf::GameObject* bullet = nullptr;
  explicit Range(const std::string& text) {
    game.start_text(text);
    game.frames(1);
    bullet = game.find("Gun")->get_component<game::ExampleShoot>()->fire();
    shot = bullet->get_component<game::Projectile>();
  }
  bool bullet_gone() const { return game.find("Bullet(Clone)") == nullptr && game.find("Bullet") == nullptr; }
  int decals() const {
    auto* folder = game.find("Decals");
    return folder ? static_cast<int>(folder->transform().child_count()) : 0;
  }
};

TEST(Projectile, AKitCharacterIsHitByGotHitAndTheShotGoesAtOnce) {
  Range r(range("    components: [{type: BoxCollider, size: [1, 1, 1]}, {type: TestStruck}]", impact));
  r.game.frames(20);
  auto* target = r.game.find("Ahead")->get_component<Struck>();
  EXPECT_FLOAT_EQ(target->got_hit, 7);
  EXPECT_FLOAT_EQ(target->lost, 0);  // shots from the gun carry no player target
  EXPECT_TRUE(r.bullet_gone());
  EXPECT_EQ(r.decals(), 0);
}

TEST(Projectile, ItsTargetGetsTheDamageMessageAndNothingIsLeftBehind) {
  Range r(range("    components: [{type: BoxCollider, size: [1, 1, 1]}, {type: TestStruck}]", impact));
  r.shot->playerTarget = hf::Ref<hf::GameObject>(r.game.find("Ahead"));
  r.shot->damageMethodName = "SubtractHealth";
  r.game.frames(20);
  auto* target = r.game.find("Ahead")->get_component<Struck>();
  EXPECT_FLOAT_EQ(target->lost, 7);
  EXPECT_FLOAT_EQ(target->got_hit, 0);
  EXPECT_TRUE(r.bullet_gone());
  EXPECT_EQ(r.decals(), 0);
}

TEST(Projectile, AWallGetsOneDecalAndOneEffectThoughTheShotBounces) {
  Range r(range(wall, impact));
  r.game.frames(20);  // struck, bounced back and forth in the wall's face
  ASSERT_TRUE(r.shot->decal_laid());
  EXPECT_EQ(r.decals(), 1);
  hf::GameObject* decal = r.game.find("Decals/decal");
  ASSERT_NE(decal, nullptr);
  EXPECT_NEAR(decal->transform().position().z, 2.75f, 0.01f);  // on the wall's near face
  EXPECT_NE(r.game.find("Plane"), nullptr);                     // the floor is left alone
  r.game.run(1);
  EXPECT_TRUE(r.bullet_gone());  // gone once the sparks died out
  EXPECT_EQ(r.game.find("BulletImpact(Clone)"), nullptr);
  EXPECT_EQ(r.game.find("BulletImpact"), nullptr);
  r.game.run(4);
  EXPECT_EQ(r.decals(), 0);  // the decal's own time is up
}

TEST(Projectile, AnImpactSoundKeepsTheShotHiddenUntilItEnds) {
  Range r(range(wall, ", projectileImpactSfx: sounds/footstep_1.wav"));
  r.game.frames(20);
  ASSERT_FALSE(r.bullet_gone());
  EXPECT_FALSE(r.bullet->get_component<hf::MeshRenderer>()->enabled());
  r.game.run(2);
  EXPECT_TRUE(r.bullet_gone());
}

TEST(Projectile, ThroughATriggerAndIntoNothingItLastsItsDestructionTime) {
  Range r(range("    components: [{type: BoxCollider, size: [4, 4, 0.5], isTrigger: true}]"));
  r.game.run(2.4);
  ASSERT_FALSE(r.bullet_gone());
  EXPECT_GT(r.bullet->transform().position().z, 40);  // it flew on through the volume
  r.game.run(0.2);
  EXPECT_TRUE(r.bullet_gone());
}

}  // namespace
