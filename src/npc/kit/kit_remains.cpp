/*
 * Places effects, ragdolls, drops and decals from templates, and retires effects that have
 * finished. A missing template makes each placing call do nothing. Effects and decals also need
 * ground within reach of a short downward ray, while ragdolls and drops are put exactly where they
 * are told. burn_out is meant to be called repeatedly until it returns true.
 */
#include "npc/kit/kit_remains.h"

#include "engine/anim/animation.h"
#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"

namespace game {

namespace {
constexpr const char* kDeathClip = "DeathAnimation";

// Triggers are ignored, so a trigger volume around the body is not taken for the ground.
std::optional<hf::RayHit> ground_under(hf::Vec3 from) {
  return hf::raycast(from, {0, -1, 0}, 1.0f, hf::kDefaultQueryMask, hf::QueryTriggers::ignore);
}
}  // namespace

hf::GameObject* place_hit_effect(const npc_types::Template& effect, const hf::Transform& body, float lift) {
  if (!effect) return nullptr;
  auto hit = ground_under(body.position());
  if (!hit) return nullptr;
  return hf::engine().instantiate(*effect.get(), hit->point + hf::Vec3{0, lift, 0}, body.rotation());
}

hf::GameObject* make_ragdoll(const npc_types::Template& ragdoll, const hf::Transform& body,
                             const npc_types::Clip* death_clip, float blend) {
  if (!ragdoll) return nullptr;
  hf::GameObject* doll = hf::engine().instantiate(*ragdoll.get(), body.position(), body.rotation());
  if (!doll) return nullptr;
  doll->transform().set_local_scale(body.local_scale());
  if (death_clip && *death_clip) {
    auto* animation = doll->get_component<hf::Animation>();
    if (!animation) {
      animation = &doll->add_component<hf::Animation>();
      animation->play_automatically = false;
    }
    // The clip is added under a fixed name, so the fade below finds it whatever the asset is
    // called.
    animation->add_clip(death_clip->asset, kDeathClip);
    animation->animate_physics = true;
    animation->cross_fade(kDeathClip, blend);
  }
  return doll;
}

void leave_drop(const npc_types::Template& drop, hf::Vec3 at) {
  if (drop) hf::engine().instantiate(*drop.get(), at, hf::Quat(1, 0, 0, 0));
}

void lay_blood_decal(const npc_types::Template& decal, hf::Vec3 from) {
  if (!decal) return;
  auto hit = ground_under(from);
  if (!hit) return;
  // The small rise keeps the decal from lying in the same plane as the ground. On level ground the
  // normal is straight up and the rotation is none.
  hf::engine().instantiate(*decal.get(), hit->point + hf::Vec3{0, 0.05f, 0},
                           hf::from_to_rotation({0, 1, 0}, hit->normal));
}

bool has_particles(const hf::GameObject& effect) { return effect.get_component<hf::ParticleSystem>() != nullptr; }

// The effect's own object decides the path: without a particle system there, a fallback of 2
// schedules removal in 2 seconds, clears the reference and returns true at once, while a negative
// one keeps the effect and returns false on each call.
bool burn_out(hf::Ref<hf::GameObject>& effect, double fallback_life) {
  if (!effect) return true;
  auto systems = effect->get_components_in_children<hf::ParticleSystem>();
  if (!has_particles(*effect)) {
    if (fallback_life < 0) return false;
    hf::destroy(*effect, fallback_life);
    effect = {};
    return true;
  }
  bool alive = false;
  // Looping is switched off on every system before the result is judged, since a looping one would
  // never die out; one live system is enough to keep the effect for another call.
  for (auto* s : systems) {
    s->set_looping(false);
    alive = alive || s->is_alive(false);
  }
  if (alive) return false;
  hf::destroy(*effect);
  effect = {};
  return true;
}

}  // namespace game
