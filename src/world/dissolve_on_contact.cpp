/*
 * Burns a visitor in two stages. The trigger callback stores the visitor and raises `collided_`;
 * from then on each frame writes the dissolve look and the advancing power into the materials of
 * the visitor and its children. When the power drops below the threshold, the visitor's collider
 * goes off and this object is destroyed, while the visitor object itself is left in place.
 */
#include "world/dissolve_on_contact.h"

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace game {

namespace {
constexpr float kBurntThrough = -0.1f;

void switch_renderers(hf::GameObject& o, bool on) {
  for (auto* r : o.get_components<hf::MeshRenderer>()) r->set_enabled(on);
}
}  // namespace

void DissolveOnContact::on_trigger_enter(hf::Collider& other) {
  hf::GameObject& visitor = other.object();
  if (checkForTag) {
    if (!visitor.compare_tag(objectTag)) return;
    collided_ = true;
    collidedObject = hf::Ref<hf::GameObject>(&visitor);
    // Only the renderers are switched off. The object has to stay, because its on_frame still
    // drives the burn.
    switch_renderers(object(), false);
    visitor.set_tag("");
    if (auto* own = object().get_component<hf::Collider>()) own->set_enabled(false);
    return;
  }
  collided_ = true;
  collidedObject = hf::Ref<hf::GameObject>(&visitor);
}

void DissolveOnContact::on_frame() {
  if (!collided_) return;
  hf::GameObject* visitor = collidedObject.get();
  // A visitor destroyed mid-burn leaves nothing to burn: the veil ends as if it had finished.
  if (!visitor) {
    hf::destroy(object());
    collided_ = false;
    return;
  }
  auto renderers = visitor->get_components_in_children<hf::MeshRenderer>();
  for (auto* r : renderers) dissolve_look(r->material, dissolveShader, dissolvePattern.asset, dissolveEmissionColor);
  // Copied each frame, so a change of `dissolveSpeed` during a burn takes effect at once.
  burn.speed = dissolveSpeed;
  float power = burn.advance(static_cast<float>(hf::delta_time()));
  for (auto* r : renderers) set_dissolve_power(r->material, power);
  if (power < kBurntThrough) {
    if (auto* c = visitor->get_component<hf::Collider>()) c->set_enabled(false);
    hf::destroy(object());
    collided_ = false;
  }
}

}  // namespace game

HF_COMPONENT(game::DissolveOnContact, "DissolveOnContact")
