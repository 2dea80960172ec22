#pragma once
// The kit's aggressive NPC: it goes about its business and ignores the player until it is hit
// or alerted, then fights like the enemy (without companion fights) and alerts enemies and
// other aggressive NPCs (advanced_ai_enemy_brain.h).
#include <string>

#include "npc/advanced_ai_enemy_brain.h"

namespace game {

struct AggressiveKind {
  using Clips = animogroup;
  using ClipParameters = animparamo;
  using Sounds = songroup;
  using Volumes = soundvol;
  using Navigation = navigmovi;
  using General = genpara;
  using Layers = laye;
  using Melee = meleee;
  using Ranged = rang;
  static constexpr bool aggressive = true;
  static constexpr const char* navigation_field = "navigationMovement";
  static constexpr float melee_reach = 3;  // × arrivalDistance
  static constexpr const char* obstruction_warning = "You did not assign view's obstruction layer to AI: )";
  static std::string target_layer_warning(const hf::Transform* target, const std::string& me);
  static float wander_speed(const animparamo& p) { return p.wanderingAnimSpeed; }
  static float jump_blend(const animparamo& p) { return p.jumpBlendTime; }
  static float alert_volume(const soundvol& v) { return v.AlertVolume; }
  static float ragdoll_blend(const animparamo&) { return 0.3f; }
};

struct AdvancedAiNpcAggressive final : HostileBrain<AggressiveKind> {
  using attackM = HostileAttack;
  using intelmode = HostileIntel;
  using patmode = HostilePatrol;
  static void describe(hf::Describe<AdvancedAiNpcAggressive>& d) { describe_fields(d); }
};

extern template class HostileBrain<AggressiveKind>;

}  // namespace game
