#pragma once
// The death step the allies share. The controller's source stops and the death sound plays as a
// free sound at the body, so a fading corpse is never kept waiting on it; the agent stops. Then
// either a ragdoll takes the body's place (the object goes), or the body stays for its death
// clip, which the controller has started, with its colliders and agent gone, and the
// controller and its source removed too unless the corpse is to fade away. The hit effect and
// the blood decal go under the body.
#include "engine/core/component.h"
#include "npc/groups.h"
#include "npc/kit/kit_voice.h"

namespace hf {
class NavMeshAgent;
class SphereCollider;
}  // namespace hf

namespace game {

struct KitDeath {
  const npc_types::Sound& sound;
  float volume;
  bool ragdollify;
  const npc_types::Template& ragdoll;
  const npc_types::Clip* ragdoll_clip;  // played by the ragdoll before it goes limp; none
  bool disappear;
  const npc_types::Template& hit_effect;
  const npc_types::Template& blood_decal;
};

// The body stays where it fell, for its death clip: its colliders, agent and rigid body go
// (`nav` and `wake` cleared), and the controller and its source too unless the corpse is to fade
// away (the controller fades it).
void strip_corpse(hf::Component& controller, KitVoice& voice, hf::NavMeshAgent*& nav, hf::SphereCollider*& wake,
                  bool fades);

// `nav` and `wake` are cleared when their components go. Returns the hit effect placed.
hf::GameObject* fall_dead(hf::Component& controller, KitVoice& voice, hf::NavMeshAgent*& nav,
                          hf::SphereCollider*& wake, const KitDeath& d);

}  // namespace game
