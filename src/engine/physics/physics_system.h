#pragma once
// The physics of the running engine. Each fixed step (after every component's on_physics_step)
// it brings the world up to date with the Transforms, simulates, writes the rigid bodies'
// poses back, and then tells components about trigger enters, stays and exits and about new
// collisions. Queries bring the world up to date first, so they see objects moved this frame.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/physics/physics.h"

namespace hf {

class Collider;
class Rigidbody;
namespace detail {
class PhysicsWorld;
struct Entry;
}

class PhysicsSystem final : public EngineSystem {
 public:
  PhysicsSystem();
  ~PhysicsSystem() override;

  // The running engine's physics; made on first use when the runtime has not added one.
  static PhysicsSystem& current();
  static PhysicsSystem* find();

  Vec3 gravity() const;
  void set_gravity(Vec3 g);
  void set_layers_collide(int a, int b, bool collide);
  bool layers_collide(int a, int b) const;
  void ignore_collision(Collider& a, Collider& b, bool ignore);

  std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, float max_distance, LayerMask mask,
                                QueryTriggers triggers);
  std::optional<RayHit> spherecast(Vec3 origin, float radius, Vec3 direction, float max_distance,
                                   LayerMask mask, QueryTriggers triggers);
  std::vector<Collider*> overlap_sphere(Vec3 center, float radius, LayerMask mask,
                                        QueryTriggers triggers);

  void physics_step(double step) override;

  // ---- used by the physics components ----
  void add(Collider& c);
  void remove(Collider& c);
  void forget(Collider& c);  // it is being destroyed: its pairs end now
  void add(Rigidbody& b);
  void remove(Rigidbody& b);
  void shape_changed(Collider& c);
  void settings_changed(Rigidbody& b);
  // Brings the world up to date with the Transforms and the components' states.
  void sync();
  detail::PhysicsWorld& world() { return *world_; }

 private:
  using PairKey = std::pair<std::uint64_t, std::uint64_t>;
  struct Pair {
    PairKey key;
    Ref<Collider> a, b;  // a has the lower serial
  };
  void rehome_colliders();
  void home(Collider& c);
  void leave_home(Collider& c);
  void sync_entry(detail::Entry& e);
  void apply_forces(double step);
  void write_back_bodies();
  void report_triggers();
  void report_collisions();
  std::vector<Collider*> inside(Vec3 point) const;

  std::unique_ptr<detail::PhysicsWorld> world_;
  std::vector<Collider*> colliders_;  // enabled, in the order they came
  std::vector<Rigidbody*> bodies_;
  bool homes_dirty_ = false;
  std::map<PairKey, Pair> trigger_pairs_;
  std::set<PairKey> touching_;
  std::map<const detail::Entry*, Vec3> velocity_before_step_;
};

}  // namespace hf
