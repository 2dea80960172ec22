#pragma once
// The Bullet side of the physics module: one collision world with its entries, the pair
// filter (layer matrix, ignored pairs) and the raw queries. Only the physics module includes
// this header; everything else talks to PhysicsSystem and the components.
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/transform.h"
#include "engine/physics/collider.h"

namespace hf {

class GameObject;
class Joint;
class Rigidbody;

namespace detail {

inline btVector3 bt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 hf_vec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion bt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat hf_quat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform bt(const Pose& p) { return btTransform(bt(p.rotation), bt(p.position)); }
inline Pose hf_pose(const btTransform& t) { return {hf_vec(t.getOrigin()), hf_quat(t.getRotation())}; }

class PhysicsWorld;

enum class EntryKind {
  fixed,       // a collider without a rigid body: level geometry, moved only by its Transform
  trigger,     // a trigger volume: detects overlaps, never blocks
  body,        // a rigid body with every solid collider it carries
  controller,  // a character controller's capsule: an obstacle that moves itself
};

// One object of the Bullet world. Its shape is a compound of the pieces of its colliders, so
// a hit on child `i` names the collider `child_collider[i]`; a single piece stands on its own
// (Bullet sweeps only such bodies against tunnelling), placed at `offset` from the owner.
// It watches the Transforms that place it (its owner's and its members'), and goes into the
// world's dirty set when one of them changes.
struct Entry final : TransformWatcher {
  EntryKind kind = EntryKind::fixed;
  GameObject* owner = nullptr;  // its Transform places the entry
  Rigidbody* body = nullptr;    // kind body
  PhysicsWorld* world = nullptr;
  std::uint64_t serial = 0;  // creation order, which syncs keep
  std::uint64_t builds = 0;  // times its shape was made
  bool dirty = false;        // in the world's dirty set
  bool reparented = false;   // its colliders may belong to another body now
  std::vector<Collider*> members;  // change them through the world, which keeps the watches
  std::vector<Transform*> watched;
  std::vector<Collider*> child_collider;
  std::unique_ptr<btCompoundShape> compound;
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  Pose offset;  // of the Bullet object from the owner's pose
  std::unique_ptr<btCollisionObject> object;
  bool in_bullet = false;
  bool needs_rebuild = true;
  // What the world last saw of the Transforms, so that outside moves are noticed.
  std::uint64_t seen_stamp = 0;
  Vec3 seen_scale{1, 1, 1};
  struct Member {
    std::uint64_t stamp = 0;
    Pose in_owner;  // where the collider sits on the body
    Vec3 scale{1, 1, 1};
  };
  std::vector<Member> member_states;  // index for index with members
  int seen_layer = 0;
  std::vector<Entry*> candidates;  // a trigger volume's, from the broadphase this step
  Rigidbody* carried_by = nullptr;  // a trigger volume's rigid body, as its last report found it

  btRigidBody* rigid() const { return btRigidBody::upcast(object.get()); }
  int pieces() const { return static_cast<int>(child_collider.size()); }
  // The owner's pose for where the Bullet object stands, and back.
  btTransform bullet_pose(const Pose& owner_pose) const { return bt(owner_pose.then(offset)); }
  Pose owner_pose() const { return hf_pose(object->getWorldTransform()).then(offset.inverse()); }
  bool dynamic() const;  // a body that the simulation moves
  Collider* collider_at(int child) const;
  void transform_changed(Transform&, TransformChange what) override;
};

// A joint's constraint in the world, between the Bullet bodies of entries `a` and `b` (b null:
// the world), as they were built (`a_builds`, `b_builds`).
struct JointLink {
  Joint* joint = nullptr;
  Entry* a = nullptr;
  Entry* b = nullptr;
  std::uint64_t a_builds = 0;
  std::uint64_t b_builds = 0;
  std::unique_ptr<btTypedConstraint> constraint;
  bool joint_collides = false;  // the joined bodies still collide with each other
  bool stale = true;             // to be made again at the next sync
  // It was made with a connected body: once that body is destroyed the joint holds nothing
  // (it does not pin its body to the world) until its settings change.
  bool had_body = false;
};

struct RawHit {
  Collider* collider = nullptr;
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 0, 0};
  float fraction = 0;  // of the way from start to end
};

// What stands around a place, as the queries there would find it: the solid entries whose
// bounds meet a box, each with its shape's build and its pose, and the pair filter's version.
// Equal snapshots mean that every query inside the box answers as it did.
struct Surroundings {
  struct Neighbour {
    const Entry* entry;
    std::uint64_t serial;
    std::uint64_t builds;
    btTransform pose;
    bool operator==(const Neighbour& o) const {
      return entry == o.entry && serial == o.serial && builds == o.builds && pose == o.pose;
    }
  };
  std::uint64_t filter_version = 0;
  std::vector<Neighbour> neighbours;  // in serial order
  bool operator==(const Surroundings&) const = default;
};

// Decides, per collider, what a query may report.
using ColliderFilter = std::function<bool(const Collider&)>;

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;

  btDiscreteDynamicsWorld& bullet() { return *world_; }

  Entry& add_entry(EntryKind kind, GameObject& owner, Rigidbody* body);
  void remove_entry(Entry& entry);
  const std::vector<Entry*>& trigger_entries() const { return triggers_; }  // in creation order
  void add_member(Entry& entry, Collider& c);
  void remove_member(Entry& entry, Collider& c);

  // ---- joints: a link's constraint leaves the world whenever one of its entries does ----
  void add_link(JointLink& link);
  void remove_link(JointLink& link);  // takes its constraint out first
  // Puts the link's constraint (made by the caller for its entries) into the world.
  void connect(JointLink& link);
  void disconnect(JointLink& link);
  const std::vector<JointLink*>& links() const { return links_; }

  // ---- the dirty set: entries that may no longer match their Transforms or components ----
  void mark_dirty(Entry& entry);
  void mark_for_rebuild(Entry& entry);
  // The world already matches the entry (the simulation just wrote its pose back).
  void mark_clean(Entry& entry);
  // Empties the dirty set, giving its entries in creation order.
  std::vector<Entry*> take_dirty();
  // Adds to `out` the colliders of the dirty entries whose objects were re-parented.
  void take_reparented(std::vector<Collider*>& out);
  // Rebuilds the shape from the members' pieces and places the entry at its owner's pose.
  void rebuild(Entry& entry);
  // True when a collider carried by a body has moved or rescaled on it since the last build.
  bool members_moved(Entry& entry) const;
  void place(Entry& entry, const Pose& pose);
  // Forgets the entry's pairs, so the filter judges them again.
  void refresh_pairs(Entry& entry);
  void refresh_all_pairs();
  // Sleeping bodies near `box` wake up (their support moved or went away).
  void wake_bodies_in(const btVector3& min, const btVector3& max);

  // ---- what may touch what ----
  bool layers_collide(int a, int b) const { return (layer_masks_[a] >> b) & 1u; }
  void set_layers_collide(int a, int b, bool collide);
  void ignore(const Collider& a, const Collider& b, bool ignore);
  bool ignored(const Collider& a, const Collider& b) const;
  void forget(const Collider& c);  // drops its ignored pairs when it is destroyed
  // Two colliders may meet: their layers collide and the pair is not ignored.
  bool may_touch(const Collider& a, const Collider& b) const;
  bool entries_may_touch(const Entry& a, const Entry& b) const;

  // ---- raw queries (no pose syncing: the system does that first) ----
  // With `out_of_start`, a collider that holds `from` is passed through, as a ray leaving it.
  std::optional<RawHit> ray(Vec3 from, Vec3 to, const ColliderFilter& accept, bool out_of_start = false) const;
  std::optional<RawHit> sweep(const btConvexShape& shape, const Pose& from, Vec3 to,
                              const ColliderFilter& accept) const;
  // A sweep that starts where it may already touch something: colliders holding `from` are
  // passed through, as a ray leaving them is, and one the shape overlaps at `from` stops it
  // there (`at_start`, the first such collider in serial order). Only what the sweep's own
  // broadphase pass meets near the start is asked, so no overlap query of the world runs.
  struct SweepHit {
    RawHit hit;
    bool at_start = false;
  };
  std::optional<SweepHit> sweep_out_of_start(const btConvexShape& shape, Vec3 from, Vec3 to,
                                             const ColliderFilter& accept) const;
  // Colliders whose pieces overlap the shape at `pose`, each once, in serial order.
  std::vector<Collider*> overlapping(const btCollisionShape& shape, const Pose& pose,
                                     const ColliderFilter& accept) const;
  // Gives each trigger volume the entries whose bounds meet its own, as the broadphase pairs
  // them (level geometry never among them: a volume's reports never name it).
  void gather_volume_candidates();
  // Adds to `out` the colliders among the volume's candidates whose pieces overlap its own,
  // each once, in serial order. Entries with nothing on a layer the volume's first collider may
  // meet are passed over before any contact is worked out.
  void volume_contacts(Entry& volume, const ColliderFilter& accept, std::vector<Collider*>& out) const;
  // The solid entries around the box, `except` one (see Surroundings).
  Surroundings surroundings(Vec3 min, Vec3 max, const Entry* except) const;
  // Deepest push that takes the shape out of everything accepted, summed over colliders.
  Vec3 penetration_push(const btCollisionShape& shape, const Pose& pose,
                        const ColliderFilter& accept) const;

 private:
  class PairFilter;
  void add_to_bullet(Entry& entry);
  void remove_from_bullet(Entry& entry);
  void configure_body(Entry& entry);
  void fit_volume_bounds(Entry& entry);
  void watch_transforms(Entry& entry);
  // Whether `point` lies in one of the pieces `c` has in `object`.
  bool holds(const btCollisionObject& object, const Collider& c, Vec3 point) const;
  // The first collider of `object`, in serial order, that `probe` overlaps and `accept` takes.
  Collider* first_overlap(btCollisionObject& probe, btCollisionObject& object, const ColliderFilter& accept) const;
  std::vector<Collider*> contacts_of(btCollisionObject& probe, const ColliderFilter& accept, Vec3* push) const;

  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::unique_ptr<PairFilter> filter_;
  std::vector<std::unique_ptr<Entry>> entries_;
  std::vector<Entry*> triggers_;
  std::vector<JointLink*> links_;
  std::vector<Entry*> dirty_;  // may repeat an entry or hold one made clean since: see take_dirty
  std::uint64_t entries_made_ = 0;
  std::uint64_t filter_version_ = 0;  // layers, ignored pairs and refreshed pairs
  std::array<std::uint32_t, 32> layer_masks_;
  std::set<std::pair<std::uint64_t, std::uint64_t>> ignored_;
  // What volume_contacts gathers into, kept so a step's reports allocate nothing.
  mutable std::vector<std::pair<Collider*, Vec3>> volume_scratch_;
};

}  // namespace detail
}  // namespace hf
