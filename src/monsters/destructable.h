#pragma once
// Health as a percentage of `maxHealth`. A hit takes its damage off and raises `onDamage`;
// the hit that brings it to (nearly) nothing raises `onDestroyed`, once: a destroyed thing
// takes no more hits until it is restored.
#include "engine/core/event_list.h"
#include "engine/core/maths.h"
#include "engine/core/registry.h"

namespace game::Decorations {

// What can be hurt by a hit of some damage at a place.
class IDestroyable {
 public:
  virtual ~IDestroyable() = default;
  virtual void GetDamage(float damage, hf::Vec3 position) = 0;
};

using OnDamage = hf::EventList<float, hf::Vec3>;
using OnDecorationDestroyed = hf::EventList<float, hf::Vec3>;

class Destructable final : public hf::Component, public IDestroyable {
 public:
  float maxHealth = 100;
  float currentHealthPercent = 100;
  OnDamage onDamage;
  OnDecorationDestroyed onDestroyed;
  hf::EventList<> onRespawn;

  float HealthAmount() const { return maxHealth * currentHealthPercent / 100; }
  void SetHealthAmount(float amount);
  bool IsDestroyed() const { return currentHealthPercent <= 0.01f; }
  OnDamage& OnDamageEvent() { return onDamage; }
  void GetDamage(float damage, hf::Vec3 position) override;
  void Restore();

  static void describe(hf::Describe<Destructable>& d) {
    d.field("maxHealth", &Destructable::maxHealth).above(0);
    d.field("currentHealthPercent", &Destructable::currentHealthPercent).min(0).max(100);
    d.field("onDamage", &Destructable::onDamage);
    d.field("onDestroyed", &Destructable::onDestroyed);
    d.field("onRespawn", &Destructable::onRespawn);
    d.op("GetDamage", &Destructable::GetDamage);
    d.op("Restore", &Destructable::Restore);
  }
};

}  // namespace game::Decorations
