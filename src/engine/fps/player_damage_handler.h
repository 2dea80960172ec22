#pragma once
// The player's health. Whatever hurts the player hands over a damage record; when the health
// runs out the player dies once, and the scene's `onDeath` calls decide what that means (they
// usually switch a death exit on).
#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"

namespace hf {

enum class DamageKind { unclassified = 0, melee = 1, projectile = 2, explosion = 3 };

template <>
struct EnumNames<DamageKind> {
  static constexpr std::pair<DamageKind, const char*> table[] = {
      {DamageKind::unclassified, "unclassified"},
      {DamageKind::melee, "melee"},
      {DamageKind::projectile, "projectile"},
      {DamageKind::explosion, "explosion"}};
};

struct DamageInfo {
  float amount = 0;
  Ref<Transform> source;  // what struck (a monster's transform); may be empty
  DamageKind kind = DamageKind::unclassified;
};

class PlayerDamageHandler final : public Component {
 public:
  float health = 100;
  EventList<> onDeath;

  // Takes `damage.amount` off the health; the blow that empties it raises onDeath. A dead
  // player takes no more damage, and an amount of zero or less does nothing.
  void damage(const DamageInfo& damage);
  // The same for an unclassified blow from nowhere in particular (scene wiring).
  void take_damage(float amount) { damage({.amount = amount}); }
  bool dead() const { return dead_; }

  static void describe(Describe<PlayerDamageHandler>& d) {
    d.field("health", &PlayerDamageHandler::health);
    d.field("onDeath", &PlayerDamageHandler::onDeath);
    d.op("TakeDamage", &PlayerDamageHandler::take_damage);
  }

 private:
  bool dead_ = false;
};

}  // namespace hf
