#pragma once
// Physics queries and settings for scripts: rays, lines, sphere sweeps and overlap spheres
// against layer masks, the layer collision matrix and ignored collider pairs.
//
// Rules every query keeps:
// - The default mask is every layer but kIgnoreRaycastLayer.
// - A query whose start point is inside a collider never reports that collider (the gaze ray
//   starts inside the player's own capsule).
// - A sphere sweep that starts overlapping a blocker is blocked at distance 0.
// - Trigger volumes are hit unless QueryTriggers::ignore is asked for: scenes keep large
//   sensor volumes on the Ignore Raycast layer so that they do not block the gaze.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/maths.h"

namespace hf {

class Collider;
class GameObject;
class Rigidbody;

constexpr int kIgnoreRaycastLayer = 2;
constexpr LayerMask kDefaultQueryMask{~(1u << kIgnoreRaycastLayer)};

enum class QueryTriggers { hit, ignore };

struct RayHit {
  Collider* collider = nullptr;
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 0, 0};
  float distance = 0;
  GameObject& object() const;
  Rigidbody* rigidbody() const;
};

std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, float max_distance,
                              LayerMask mask = kDefaultQueryMask,
                              QueryTriggers triggers = QueryTriggers::hit);
// The nearest hit among the colliders `accept` takes (for example solid things and only those
// trigger volumes a script cares about); the rest are seen through.
using ColliderTest = std::function<bool(const Collider&)>;
std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, float max_distance, LayerMask mask,
                              const ColliderTest& accept);
// The first thing between `from` and `to`.
std::optional<RayHit> linecast(Vec3 from, Vec3 to, LayerMask mask = kDefaultQueryMask,
                               QueryTriggers triggers = QueryTriggers::hit);
std::optional<RayHit> spherecast(Vec3 origin, float radius, Vec3 direction, float max_distance,
                                 LayerMask mask = kDefaultQueryMask,
                                 QueryTriggers triggers = QueryTriggers::hit);
// Every collider touching the sphere, in creation order.
std::vector<Collider*> overlap_sphere(Vec3 center, float radius, LayerMask mask = kDefaultQueryMask,
                                      QueryTriggers triggers = QueryTriggers::hit);

// The layer collision matrix: every pair of layers collides until told otherwise. It governs
// contacts, triggers and the character controller alike.
void set_layers_collide(int a, int b, bool collide);
bool layers_collide(int a, int b);
// Contacts (and trigger reports) between these two colliders stop, or resume.
void ignore_collision(Collider& a, Collider& b, bool ignore = true);

Vec3 gravity();
void set_gravity(Vec3 g);

}  // namespace hf
