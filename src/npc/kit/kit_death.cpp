/*
 * Carries a character from its last living frame to what remains of it. fall_dead silences the
 * voice, starts the free death sound and stops the agent, then either swaps the body for a ragdoll
 * or calls strip_corpse, and last places the effect and decal. The order matters, because
 * strip_corpse clears the caller's agent pointer.
 */
#include "npc/kit/kit_death.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "npc/kit/kit_remains.h"

namespace game {

namespace {
constexpr float kRagdollBlend = 0.3f;
}

void strip_corpse(hf::Component& controller, KitVoice& voice, hf::NavMeshAgent*& nav, hf::SphereCollider*& wake,
                  bool fades) {
  hf::GameObject& object = controller.object();
  for (auto* c : object.get_components<hf::Collider>()) hf::destroy(*c);
  if (nav) hf::destroy(*nav);
  // The pointer is a reference to the caller's own, so a controller that stays to fade the corpse
  // sees null and not a destroyed agent.
  nav = nullptr;
  if (auto* rb = object.get_component<hf::Rigidbody>()) hf::destroy(*rb);
  wake = nullptr;
  if (!fades) {
    if (voice.source()) hf::destroy(*voice.source());
    hf::destroy(controller);
  }
}

hf::GameObject* fall_dead(hf::Component& controller, KitVoice& voice, hf::NavMeshAgent*& nav,
                          hf::SphereCollider*& wake, const KitDeath& d) {
  hf::GameObject& object = controller.object();
  hf::Transform& body = object.transform();
  // Read while the agent still exists: an agent 1.8 high lifts the effect by 0.9, and a body
  // without one by 1.
  const float lift = nav ? nav->height / 2 : 1;
  voice.stop();
  KitVoice::play_free(d.sound, body.position(), d.volume);
  if (nav) nav->stop();
  const hf::Vec3 at = body.position();
  if (d.ragdollify) {
    make_ragdoll(d.ragdoll, body, d.ragdoll_clip, kRagdollBlend);
    hf::destroy(object);
  } else {
    strip_corpse(controller, voice, nav, wake, d.disappear);
  }
  hf::GameObject* effect = place_hit_effect(d.hit_effect, body, lift);
  lay_blood_decal(d.blood_decal, at);
  return effect;
}

}  // namespace game
