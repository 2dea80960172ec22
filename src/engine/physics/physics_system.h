#pragma once
// The physics of the running engine. Each fixed step (after every component's on_physics_step)
// it brings the world up to date with the Transforms, simulates, writes the rigid bodies'
// poses back, and then tells components about trigger enters, stays and exits and about new
// collisions. Queries bring the world up to date first, so they see objects moved this frame.
// Bringing it up to date costs what changed, not what there is: entries watch their
// Transforms and only those that changed since the last sync are looked at again.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/physics/hook_listeners.h"
#include "engine/physics/physics.h"

namespace hf {

class Collider;
class Joint;
class Rigidbody;
namespace detail {
class PhysicsWorld;
struct Entry;
}

// What physics did since the frame began, for the profiler.
struct PhysicsStats {
  int queries = 0;         // ray casts, sphere casts, overlap spheres and controller moves
  int entries_synced = 0;  // world entries looked at again because something about them changed
};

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

  // `accept`, when given, further narrows what the ray may hit.
  std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, float max_distance, LayerMask mask,
                                QueryTriggers triggers, const ColliderTest* accept = nullptr);
  std::optional<RayHit> spherecast(Vec3 origin, float radius, Vec3 direction, float max_distance,
                                   LayerMask mask, QueryTriggers triggers);
  std::vector<Collider*> overlap_sphere(Vec3 center, float radius, LayerMask mask,
                                        QueryTriggers triggers);

  void begin_frame() override { stats_ = {}; }
  void physics_step(double step) override;
  const PhysicsStats& stats() const { return stats_; }

  // ---- used by the physics components ----
  void add(Collider& c);
  void remove(Collider& c);
  void forget(Collider& c);  // it is being destroyed: its pairs end now
  void add(Rigidbody& b);
  void remove(Rigidbody& b);
  void add(Joint& j);
  void remove(Joint& j);
  void shape_changed(Collider& c);
  void settings_changed(Rigidbody& b);
  // Brings the world up to date with the Transforms and the components' states, before a
  // query (which is counted).
  void sync_for_query();
  detail::PhysicsWorld& world() { return *world_; }

 private:
  using PairKey = std::pair<std::uint64_t, std::uint64_t>;
  struct Pair {
    PairKey key;
    Ref<Collider> a, b;  // a has the lower serial
  };
  void sync();
  void rehome_colliders();
  void home(Collider& c);
  void leave_home(Collider& c);
  void sync_entry(detail::Entry& e);
  void sync_joints();
  void apply_forces(double step);
  void write_back_bodies();
  void report_triggers();
  void report_collisions();
  std::vector<Collider*> inside(Vec3 point) const;

  std::unique_ptr<detail::PhysicsWorld> world_;
  std::vector<Collider*> colliders_;  // enabled, in the order they came
  std::vector<Rigidbody*> bodies_;
  bool homes_dirty_ = false;  // a body came or went: every collider may belong elsewhere
  std::vector<Collider*> to_home_;  // colliders that came, or changed kind
  PhysicsStats stats_;
  std::map<PairKey, Pair> trigger_pairs_;
  // A step's reports, kept between steps (see report_triggers).
  // Within a step nothing is destroyed (destroys wait for the end of the frame), so the pairs
  // found in it hold plain pointers; only the pairs kept from step to step hold handles.
  struct StepPair {
    PairKey key;
    Collider *a, *b;
  };
  std::vector<StepPair> now_, enters_, stays_;
  template <class F>
  void tell_pair(const StepPair& p, UsageHook hook, F&& call);
  std::vector<Pair> exits_;
  std::vector<Collider*> contacts_;
  HookListeners listeners_;
  std::set<PairKey> touching_;
  std::map<const detail::Entry*, Vec3> velocity_before_step_;
};

}  // namespace hf
