#pragma once
// The kit's enemy: sleeps until its target comes near, patrols, spots, chases, strikes and
// shoots it, alerts the enemies around it, searches, retreats when hurt and dies; it fights the
// defenders and companions it sees instead of its target (advanced_ai_enemy_brain.h).
#include <string>

#include "npc/advanced_ai_enemy_brain.h"

namespace game {

struct EnemyKind {
  using Clips = animgroup;
  using ClipParameters = animpara;
  using Sounds = soundgroup;
  using Volumes = soundpara;
  using Navigation = navmov;
  using General = general;
  using Layers = layergroup;
  using Melee = meleeA;
  using Ranged = rangedA;
  static constexpr bool aggressive = false;
  static constexpr const char* navigation_field = "navigationRanges";
  static constexpr float melee_reach = 2;  // × arrivalDistance
  static constexpr const char* obstruction_warning = "You did not assign the view's obstruction layer for AI: ";
  static std::string target_layer_warning(const hf::Transform* target, const std::string& me);
  static float wander_speed(const animpara& p) { return p.wanderAnimSpeed; }
  static float jump_blend(const animpara& p) { return p.jumpBlendTime; }
  static float alert_volume(const soundpara& v) { return v.alertVolume; }
  static float ragdoll_blend(const animpara& p) { return p.deathBlendingTime; }
};

struct AdvancedAiEnemy final : HostileBrain<EnemyKind> {
  using attackM = HostileAttack;
  using intelMode = HostileIntel;
  using patmode = HostilePatrol;
  static void describe(hf::Describe<AdvancedAiEnemy>& d) { describe_fields(d); }
};

extern template class HostileBrain<EnemyKind>;

}  // namespace game
