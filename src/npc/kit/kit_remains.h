#pragma once
// What a kit character leaves in the world when it is hit or dies: the hit effect under it, the
// ragdoll that takes its place, the drop and the blood decal; and the clean-up of effects that
// are done burning.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "npc/groups.h"

namespace game {

// The hit effect where a ray 1 m down from `body` meets the ground, raised by `lift`, turned
// like the body; none when the ray meets nothing.
hf::GameObject* place_hit_effect(const npc_types::Template& effect, const hf::Transform& body, float lift);

// The ragdoll at the body's pose and scale. With a death clip it is given an animation that
// plays the clip as "DeathAnimation" in the physics step, blending in over `blend`, before the
// bodies go limp.
hf::GameObject* make_ragdoll(const npc_types::Template& ragdoll, const hf::Transform& body,
                             const npc_types::Clip* death_clip, float blend);

void leave_drop(const npc_types::Template& drop, hf::Vec3 at);
// The decal where a ray 1 m down meets the ground, 0.05 above it, facing the surface.
void lay_blood_decal(const npc_types::Template& decal, hf::Vec3 from);

// Particle effects stop looping and go once nothing in them is alive; true once gone. An
// effect with no particle system is left to `fallback_life` seconds (never, when below 0).
bool burn_out(hf::Ref<hf::GameObject>& effect, double fallback_life);
// Whether the effect carries a particle system (a bare muzzle effect does not).
bool has_particles(const hf::GameObject& effect);

}  // namespace game
