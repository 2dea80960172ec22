/*
 * Turns a mouse click by a living player into a bullet copied from the prefab, made ready and
 * launched. on_start looks the player up once; on_frame reads its health each frame and calls
 * fire, which fills in the copy's Projectile and Rigidbody and returns it, or null when no prefab
 * is set or no copy is made.
 */
#include "npc/example_shoot.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "npc/player_health.h"
#include "npc/projectile.h"

namespace game {

void ExampleShoot::describe(hf::Describe<ExampleShoot>& d) {
  d.field("bulletPrefab", &ExampleShoot::bulletPrefab);
  d.field("bulletSpeed", &ExampleShoot::bulletSpeed);
  d.field("damageAmount", &ExampleShoot::damageAmount);
  d.field("decalsDestructionTime", &ExampleShoot::decalsDestructionTime).min(0);
  d.field("impactFxDestructionTime", &ExampleShoot::impactFxDestructionTime).min(0);
  d.field("projecitleImpactFx", &ExampleShoot::projecitleImpactFx);
  d.field("projectileDecal", &ExampleShoot::projectileDecal);
  d.field("projectileImpactSfx", &ExampleShoot::projectileImpactSfx);
}

void ExampleShoot::on_start() { player = hf::Ref<hf::GameObject>(hf::find_with_tag("Player")); }

void ExampleShoot::on_frame() {
  if (!player) return;
  // A player without a health record is taken as unhurt.
  auto* health = player->get_component<PlayerHealth>();
  playerHealth = health ? health->health : 1;
  if (playerHealth > 0 && hf::input().mouse_button_down(0)) fire();
}

hf::GameObject* ExampleShoot::fire() {
  if (!bulletPrefab) return nullptr;
  hf::GameObject* bullet =
      hf::engine().instantiate(*bulletPrefab.get(), transform().position(), transform().rotation());
  if (!bullet) return nullptr;
  auto* shot = bullet->get_component<Projectile>();
  // A missing Projectile or Rigidbody is added, so the prefab need not carry either.
  if (!shot) shot = &bullet->add_component<Projectile>();
  auto* body = bullet->get_component<hf::Rigidbody>();
  if (!body) body = &bullet->add_component<hf::Rigidbody>();
  // The bullet starts at this object's own position, so without this it could strike the shooter's
  // collider on leaving.
  if (player) {
    auto* own = bullet->get_component<hf::Collider>();
    auto* shooter = player->get_component<hf::Collider>();
    if (own && shooter) hf::ignore_collision(*own, *shooter);
  }
  body->set_use_gravity(false);
  shot->damage = damageAmount;
  // An unset decal, effect or sound leaves the bullet's own value in place, and a destruction time
  // is passed on only along with its decal or effect.
  if (projectileDecal) {
    shot->projectileDecal = projectileDecal;
    shot->decalsDestructionTime = decalsDestructionTime;
  }
  if (projecitleImpactFx) {
    shot->projectileImpactFx = projecitleImpactFx;
    shot->ImpactFxDestructionTime = impactFxDestructionTime;
  }
  if (projectileImpactSfx) shot->projectileImpactSfx = projectileImpactSfx;
  // With forward (0, 0, 1) and bulletSpeed 15 this is (0, 0, 15).
  body->set_velocity(transform().forward() * bulletSpeed);
  return bullet;
}

HF_COMPONENT(ExampleShoot, "ExampleShoot")

}  // namespace game
