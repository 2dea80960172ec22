/*
 * Runs a shot from its start to its removal. on_collision() sorts what was hit: the chosen target
 * and kit characters get a damage message and end the shot at once, triggers and other shots are
 * ignored, and anything else gets marks and a sound. Such a surface hit does not destroy the shot
 * itself; it leaves switches and an effect handle that on_frame() reads to decide when the shot
 * may go. The timer set in on_start() runs beside all this.
 */
#include "npc/projectile.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/messages.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/collision.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "npc/kit_character.h"
#include "world/decals_auto_destruct.h"

namespace game {

namespace {

constexpr float kImpactVolume = 0.01f;
constexpr const char* kDecalFolder = "Decals";

// Clamps each coordinate into the collider's axis-aligned box: (5, 1, 0) against a box from (0, 0,
// 0) to (4, 2, 2) gives (4, 1, 0). A point already inside comes back unchanged.
hf::Vec3 closest_on_bounds(const hf::Collider& c, hf::Vec3 p) {
  hf::Aabb box = c.bounds();
  return glm::clamp(p, box.min, box.max);
}

}  // namespace

void Projectile::describe(hf::Describe<Projectile>& d) {
  d.field("ImpactFxDestructionTime", &Projectile::ImpactFxDestructionTime).min(0);
  d.field("damage", &Projectile::damage);
  d.field("damageMethodName", &Projectile::damageMethodName);
  d.field("decalsDestructionTime", &Projectile::decalsDestructionTime).min(0);
  d.field("destructionTime", &Projectile::destructionTime).min(0);
  d.field("playerTarget", &Projectile::playerTarget);
  d.field("projectileDecal", &Projectile::projectileDecal);
  d.field("projectileImpactFx", &Projectile::projectileImpactFx);
  d.field("projectileImpactSfx", &Projectile::projectileImpactSfx);
}

void Projectile::on_start() {
  // Without an impact sound no source is added, so sound_ stays null and its users must test it.
  if (projectileImpactSfx) {
    sound_ = &object().add_component<hf::AudioSource>();
    sound_->play_on_awake = false;
    sound_->loop = false;
  }
  // The timer counts from the start, not from the hit: with the default 2.5 seconds, a hit at 2
  // seconds leaves at most 0.5 seconds for the impact sound.
  hf::destroy(object(), destructionTime);
}

void Projectile::on_collision(const hf::Collision& hit) {
  if (!hit.object) return;
  // Tested before the kit character case, so a target that is also a kit character gets
  // damageMethodName and not "GotHit" as well.
  if (playerTarget && hit.object == playerTarget.get()) {
    hf::send_message(*hit.object, damageMethodName, damage);
    hf::destroy(object());
    return;
  }
  if (hit.object->get_component<KitCharacter>()) {
    hf::send_message(*hit.object, "GotHit", damage);
    hf::destroy(object());
    return;
  }
  // Leaving before any switch is touched keeps the shot able to mark something solid later.
  if ((hit.collider && hit.collider->is_trigger()) || hit.object->get_component<Projectile>()) return;

  if (projectileImpactSfx && !playSwitch && sound_ && sound_->enabled()) {
    playSwitch = true;
    sound_->clip = projectileImpactSfx;
    sound_->set_volume(kImpactVolume);
    sound_->play();
  }
  hf::Vec3 at = transform().position();
  if (hit.collider) at = closest_on_bounds(*hit.collider, at);
  // With no contact points the normal falls back to straight up, which lays the decal flat.
  hf::Vec3 normal = hit.contacts.empty() ? hf::Vec3{0, 1, 0} : hit.contacts.front().normal;
  if (projectileDecal && !decalSwitch) lay_decal(at, normal);
  // The first hit makes the effect and leaves destroySwitch to on_frame(); with no effect to make,
  // or on a further hit, the shot is marked finished here.
  if (projectileImpactFx && !impactFxSwitch) {
    impactFxSwitch = true;
    impact = hf::Ref<hf::GameObject>(hf::engine().instantiate(*projectileImpactFx.get(), at, hf::Quat(1, 0, 0, 0)));
  } else {
    destroySwitch = true;
  }
}

// The decal is made in place under "Decals" and named "decal", so nothing has to find it by a
// made-up name afterwards (a level's own object called "Plane" is never touched).
void Projectile::lay_decal(hf::Vec3 at, hf::Vec3 normal) {
  decalSwitch = true;
  hf::GameObject& decal = hf::engine().create_object("decal", &decal_folder());
  decal.transform().set_position(at);
  // Turns the plane's up axis onto the surface normal: a floor's (0, 1, 0) needs no turn, a wall's
  // (1, 0, 0) tips it by 90 degrees.
  decal.transform().set_rotation(hf::from_to_rotation({0, 1, 0}, normal));
  decal.transform().set_local_scale({0.01f, 1, 0.01f});
  auto& look = decal.add_component<hf::MeshRenderer>();
  look.shape = hf::Shape::plane;
  look.material.set_shader(hf::Shader::find("Transparent/Diffuse"));
  look.material.set_main_texture(projectileDecal.asset);
  look.material.set_color(hf::Color(1, 1, 1, 1));
  // The decal hangs under the folder and carries its own timer, so it does not go with the shot.
  decal.add_component<DecalsAutoDestruct>().destructionTime = decalsDestructionTime;
}

// Found or made once, then kept by handle: a search by name every frame of every shot adds up.
hf::GameObject& Projectile::decal_folder() {
  if (!decals_) {
    decals_ = hf::find_object(kDecalFolder);
    if (!decals_) decals_ = &hf::engine().create_object(kDecalFolder);
  }
  return *decals_;
}

// Particle effects stop emitting and go once their last particle has; anything else goes
// after ImpactFxDestructionTime.
void Projectile::let_effect_burn_out() {
  // impact must be set here; on_frame() tests it before calling.
  hf::GameObject& effect = *impact;
  auto* system = effect.get_component<hf::ParticleSystem>();
  if (!system) system = effect.get_component_in_children<hf::ParticleSystem>();
  if (system) {
    for (auto* s : effect.get_components_in_children<hf::ParticleSystem>()) s->set_looping(false);
    bool alive = false;
    // One live system keeps the whole effect: with three systems and two of them done, it stays.
    for (auto* s : effect.get_components_in_children<hf::ParticleSystem>()) alive = alive || s->is_alive(false);
    if (!alive) hf::destroy(effect);
  } else if (!impact_timed_) {
    // This runs every frame while the effect exists, so the flag keeps the timed destroy to a
    // single request.
    impact_timed_ = true;
    hf::destroy(effect, ImpactFxDestructionTime);
  }
}

void Projectile::on_frame() {
  // Called only for its side effect: the folder gets made even if this shot never hits anything.
  decal_folder();
  if (projectileImpactFx && impact) {
    let_effect_burn_out();
    destroySwitch = true;
  }
  if (!destroySwitch) return;
  bool sounding = sound_ && sound_->is_playing();
  // A shot waits, hidden, for its sound and for its effect to burn out.
  bool burning = static_cast<bool>(impact);
  if (sounding || burning) {
    // Only the collider and the renderer are switched off; the object stays so that its sound can
    // finish.
    if (auto* c = object().get_component<hf::Collider>()) c->set_enabled(false);
    if (auto* r = object().get_component<hf::MeshRenderer>()) r->set_enabled(false);
    return;
  }
  hf::destroy(object());
}

HF_COMPONENT(Projectile, "Projectile")

}  // namespace game
