/*
 * Free functions through which scripts reach the engine's current physics system. Each call looks
 * the system up afresh, and the lookup adds one if the engine has none, so even a getter can
 * create it.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"

namespace hf {

// Both accessors need a hit that names a collider; a default RayHit holds null. rigidbody() may
// return null.
GameObject& RayHit::object() const { return collider->object(); }
Rigidbody* RayHit::rigidbody() const { return collider->attached_rigidbody(); }

std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, float max_distance, LayerMask mask,
                              QueryTriggers triggers) {
  return PhysicsSystem::current().raycast(origin, direction, max_distance, mask, triggers);
}

std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, float max_distance, LayerMask mask,
                              const ColliderTest& accept) {
  // Triggers are let through here so that `accept` can judge them too. Its address is passed for
  // this call.
  return PhysicsSystem::current().raycast(origin, direction, max_distance, mask, QueryTriggers::hit, &accept);
}

std::optional<RayHit> linecast(Vec3 from, Vec3 to, LayerMask mask, QueryTriggers triggers) {
  // The raycast normalizes the direction, so the length goes separately: (0, 0, 0) to (0, 0, 5)
  // reaches 5. Equal points give length 0 and no hit.
  return PhysicsSystem::current().raycast(from, to - from, glm::distance(from, to), mask, triggers);
}

std::optional<RayHit> spherecast(Vec3 origin, float radius, Vec3 direction, float max_distance,
                                 LayerMask mask, QueryTriggers triggers) {
  return PhysicsSystem::current().spherecast(origin, radius, direction, max_distance, mask, triggers);
}

std::vector<Collider*> overlap_sphere(Vec3 center, float radius, LayerMask mask, QueryTriggers triggers) {
  return PhysicsSystem::current().overlap_sphere(center, radius, mask, triggers);
}

void set_layers_collide(int a, int b, bool collide) { PhysicsSystem::current().set_layers_collide(a, b, collide); }
bool layers_collide(int a, int b) { return PhysicsSystem::current().layers_collide(a, b); }
void ignore_collision(Collider& a, Collider& b, bool ignore) { PhysicsSystem::current().ignore_collision(a, b, ignore); }

Vec3 gravity() { return PhysicsSystem::current().gravity(); }
void set_gravity(Vec3 g) { PhysicsSystem::current().set_gravity(g); }

}  // namespace hf
