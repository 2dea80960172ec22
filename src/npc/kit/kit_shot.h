#pragma once
// A kit character's shot, as every controller that shoots fires it: the projectile template made
// at the muzzle, its `Projectile` and kinematics-free `Rigidbody` (added when the template lacks
// them), the ranged group's damage, lifetime, decal and impact effect, the muzzle flash made once
// (`flash` keeps it), its nose raised or lowered towards `aim` when the heights differ much, and
// sent off at the group's speed. What a controller adds (the colliders it must not hit, who the
// shot hurts and how) it sets on what this returns.
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "npc/projectile.h"

namespace game {

struct KitShot {
  hf::GameObject* shot = nullptr;
  Projectile* projectile = nullptr;
};

template <class Ranged>
KitShot fire_kit_shot(const Ranged& r, hf::Transform& origin, const hf::AssetRef<hf::AudioClip>& impact_sfx,
                      hf::Ref<hf::GameObject>& flash, const hf::Transform* aim) {
  if (!r.projectilePrefab) return {};
  hf::GameObject* shot = hf::engine().instantiate(*r.projectilePrefab.get(), origin.position(), origin.rotation());
  if (!shot) return {};
  auto* projectile = shot->get_component<Projectile>();
  if (!projectile) projectile = &shot->add_component<Projectile>();
  auto* rigid = shot->get_component<hf::Rigidbody>();
  if (!rigid) rigid = &shot->add_component<hf::Rigidbody>();
  rigid->set_use_gravity(false);
  projectile->damage = r.rangedProjectileDamage;
  projectile->destructionTime = r.projectileDestructionTime;
  if (r.projectileFxPrefab && !flash)
    flash = hf::Ref<hf::GameObject>(hf::engine().instantiate(*r.projectileFxPrefab.get(), origin.position(), origin.rotation()));
  if (r.projectileDecal) {
    projectile->projectileDecal = r.projectileDecal;
    projectile->decalsDestructionTime = r.decalsDestructionTime;
  }
  if (r.projectileImpactFx) {
    projectile->projectileImpactFx = r.projectileImpactFx;
    projectile->ImpactFxDestructionTime = r.projImpactFxDestTime;
  }
  if (impact_sfx) projectile->projectileImpactSfx = impact_sfx;
  if (aim) {
    float yo = aim->position().y, yp = shot->transform().position().y;
    if (yo > 1.3f * yp || yp > 2 * yo) shot->transform().look_at(aim->position());
  }
  rigid->set_velocity(shot->transform().forward() * r.projectileVelocity);
  return {shot, projectile};
}

}  // namespace game
