/*
 * Supplies the enemy's missing-layer warning, instantiates the shared brain once to match the
 * header's extern template, and registers the component.
 */
#include "npc/advanced_ai_enemy.h"

#include "npc/advanced_ai_enemy_brain_impl.h"

namespace game {

std::string EnemyKind::target_layer_warning(const hf::Transform* target, const std::string& me) {
  return "You did not assign a unique layer for the target: " + (target ? target->object().name() : std::string()) +
         ", in AI: " + me;
}

template class HostileBrain<EnemyKind>;

HF_COMPONENT(AdvancedAiEnemy, "AdvancedAiEnemy")

}  // namespace game
