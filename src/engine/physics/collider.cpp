/*
 * Ties a collider component to the physics system: enabling adds it, disabling removes it, and
 * destroying it makes the system forget it. Queries about its geometry build the pieces afresh
 * from the object's current scale and pass them, with its pose, to the shape functions.
 */
#include "engine/physics/collider.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"

namespace hf {

namespace {
std::uint64_t next_serial() {
  static std::uint64_t made = 0;
  return ++made;
}
}  // namespace

Collider::Collider() : serial_(next_serial()) {}

void Collider::set_trigger(bool trigger) {
  if (trigger_ == trigger) return;
  trigger_ = trigger;
  shape_changed();
}

Rigidbody* Collider::attached_rigidbody() const {
  // The walk starts at the collider's own object, so the closest body wins; a disabled one is
  // passed over and the search goes on upward.
  for (const GameObject* o = &object(); o; o = o->parent())
    if (Rigidbody* b = o->get_component<Rigidbody>(); b && b->is_active_and_enabled()) return b;
  return nullptr;
}

std::vector<ShapePiece> Collider::pieces() const { return make_pieces(transform().lossy_scale()); }

Pose Collider::pose() const { return {transform().position(), transform().rotation()}; }

Aabb Collider::bounds() const { return bounds_of(pieces(), pose()); }

Vec3 Collider::closest_point(Vec3 p) const { return closest_point_of(pieces(), pose(), p); }

void Collider::on_enable() { PhysicsSystem::current().add(*this); }

void Collider::on_disable() {
  if (PhysicsSystem* physics = PhysicsSystem::find()) physics->remove(*this);
}

void Collider::on_destroy() {
  if (PhysicsSystem* physics = PhysicsSystem::find()) physics->forget(*this);
}

void Collider::shape_changed() {
  if (PhysicsSystem* physics = PhysicsSystem::find(); physics && is_active_and_enabled())
    physics->shape_changed(*this);
}

}  // namespace hf
