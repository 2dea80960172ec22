/*
 * Holds the one instantiation of HostileBrain<AggressiveKind> that the header's extern template
 * declaration relies on, and builds the kind's target layer warning.
 */
#include "npc/advanced_ai_npc_aggressive.h"

#include "npc/advanced_ai_enemy_brain_impl.h"

namespace game {

std::string AggressiveKind::target_layer_warning(const hf::Transform*, const std::string& me) {
  return "You did not assign the target's unique layer for AI: " + me;
}

template class HostileBrain<AggressiveKind>;

HF_COMPONENT(AdvancedAiNpcAggressive, "AdvancedAiNpcAggressive")

}  // namespace game
