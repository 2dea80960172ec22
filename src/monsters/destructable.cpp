/*
 * Hits come in points and are stored as a percentage: with maxHealth 200, 50 points left is 25.
 * Health is lowered before the events are raised, so listeners read the new amount.
 */
#include "monsters/destructable.h"

#include <algorithm>

namespace game::Decorations {

void Destructable::SetHealthAmount(float amount) {
  currentHealthPercent = std::clamp(amount / maxHealth * 100, 0.0f, 100.0f);
}

void Destructable::GetDamage(float damage, hf::Vec3 position) {
  if (IsDestroyed()) return;
  SetHealthAmount(HealthAmount() - damage);
  onDamage.raise(damage, position);
  if (IsDestroyed()) onDestroyed.raise(damage, position);
}

void Destructable::Restore() {
  SetHealthAmount(maxHealth);
  onRespawn.raise();
}

}  // namespace game::Decorations

HF_COMPONENT(game::Decorations::Destructable, "Destructable")
