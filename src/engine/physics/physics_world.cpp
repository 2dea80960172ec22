/*
 * Keeps a Bullet world in step with entries, each of which binds one or more colliders to a single
 * collision object. Changes merely mark an entry dirty; the caller takes the dirty list and then
 * calls rebuild for new shapes or place for a new pose. Broadphase pairs are filtered as they are
 * made, so a change of layer rules has to put entries in again. Queries hand Bullet callbacks that
 * turn its objects back into colliders through the user pointer and apply the caller's filter.
 * Trigger volumes bypass the simulation: gather_volume_candidates lists their pairs, then
 * volume_contacts tests them.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"

namespace hf::detail {

namespace {

// Bullet's own group masks are left wide open, so that PairFilter alone decides which pairs are
// kept.
constexpr int kAllGroups = btBroadphaseProxy::AllFilter;
// Bullet by default multiplies the frictions of the two objects, so two entries rub at 0.6 * 0.6 =
// 0.36.
constexpr float kFriction = 0.6f;

// add_entry sets the user pointer. A probe object made for a query has none, so this gives null
// for it, and callers must check.
Entry* entry_of(const btCollisionObject* o) {
  return o ? static_cast<Entry*>(o->getUserPointer()) : nullptr;
}

// Whether a query should look at an object at all: only if the filter takes one of its
// colliders. Judged before the narrow phase, so a query never works out its contact with what
// it would drop anyway (a character's sweep with its own capsule, which sends Bullet into its
// penetration solver on every call).
bool offers(const btBroadphaseProxy* proxy, const ColliderFilter& accept) {
  const Entry* e = entry_of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  if (!e) return false;
  for (const Collider* c : e->child_collider)
    if (c && accept(*c)) return true;
  return false;
}

// Bullet reads a height field's heights where they lie, so the shape keeps its grid alive.
struct GridOwner {
  std::shared_ptr<const HeightGrid> grid;
};
// The base order matters: GridOwner is constructed first, so the grid is already held when the
// Bullet base takes the address of its heights. Heights run from -half_height to half_height
// because Bullet centres the shape between its two limits; equal limits keep height 0 at the
// shape's origin.
struct GridShape : GridOwner, btHeightfieldTerrainShape {
  explicit GridShape(std::shared_ptr<const HeightGrid> g, float half_height)
      : GridOwner{std::move(g)},
        btHeightfieldTerrainShape(grid->columns, grid->rows, grid->heights.data(), -half_height, half_height, 1,
                                  true) {  // flipped: cells split -x -z to +x +z, as HeightGrid
    // The grid's samples lie one unit apart for Bullet. Scaling x and z sets the real spacing, and
    // the 1 leaves the heights as they are.
    setLocalScaling({grid->spacing.x, 1, grid->spacing.y});
  }
};

// Sizes are raised to at least `tiny`, so a collider scaled to nothing still gives Bullet a shape
// with some extent. The caller owns the result.
std::unique_ptr<btCollisionShape> make_shape(const ShapePiece& piece) {
  constexpr float tiny = 1e-4f;
  switch (piece.kind) {
    case ShapePiece::Kind::box:
      return std::make_unique<btBoxShape>(bt(glm::max(piece.half_extents, Vec3(tiny))));
    case ShapePiece::Kind::sphere:
      return std::make_unique<btSphereShape>(std::max(piece.radius, tiny));
    case ShapePiece::Kind::capsule:
      // Bullet wants the full length of the capsule's straight part, without the caps: a
      // half_segment of 0.5 becomes 1.
      return std::make_unique<btCapsuleShape>(std::max(piece.radius, tiny), 2 * piece.half_segment);
    case ShapePiece::Kind::heightfield:
      return std::make_unique<GridShape>(piece.grid, std::max(piece.half_extents.y, tiny));
  }
  return nullptr;
}

Pose pose_of(const GameObject& o) { return {o.transform().position(), o.transform().rotation()}; }

bool is_volume(const btBroadphaseProxy* proxy) {
  const Entry* e = entry_of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  return e && e->kind == EntryKind::trigger;
}

// The simulation never works out a trigger volume's contacts: its pairs are only candidates,
// tested when the volumes report.
void contacts_unless_volume(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
  if (is_volume(pair.m_pProxy0) || is_volume(pair.m_pProxy1)) return;
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// Gathers what a probe touches, each collider once with its deepest push, into `deepest`
// (emptied first). With `moving_only`, level geometry and entries with nothing on a layer the
// probe's first collider may meet are passed over before any contact is worked out.
using Deepest = std::vector<std::pair<Collider*, Vec3>>;
// Bullet calls needsCollision for each object its broadphase finds, then addSingleResult for each
// contact point. A contactPairTest skips the first call, so there the filter is applied in
// addSingleResult alone, unless the caller asks needsCollision itself. The list belongs to the
// caller and must outlive the callback, as must the filter, which is held by reference.
struct ContactGather : btCollisionWorld::ContactResultCallback {
  ContactGather(const PhysicsWorld& w, const btCollisionObject& p, const ColliderFilter& f, bool m, Deepest& d)
      : world(w), probe(p), accept(f), moving_only(m), deepest(d) {
    deepest.clear();
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!ContactResultCallback::needsCollision(proxy) || !offers(proxy, accept)) return false;
    if (!moving_only) return true;
    const Entry* e = entry_of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (!e) return true;
    if (e->kind == EntryKind::fixed) return false;
    // Nothing of it on a layer the volume's may meet: no contact to work out.
    const Entry* self = entry_of(&probe);
    // A probe that is no entry, or one without members, has no layer to judge by, so nothing is
    // passed over on that ground.
    if (!self || self->members.empty()) return true;
    int layer = self->members.front()->object().layer();
    for (const Collider* m : e->members)
      if (world.layers_collide(layer, m->object().layer())) return true;
    return false;
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                           const btCollisionObjectWrapper* w1, int, int i1) override {
    // Bullet may report the two objects in either order, so the probe's side is found first; the
    // other side's index then names the piece that was touched.
    bool probe_first = w0->getCollisionObject() == &probe;
    const btCollisionObject* other = probe_first ? w1->getCollisionObject() : w0->getCollisionObject();
    Entry* e = entry_of(other);
    Collider* c = e ? e->collider_at(probe_first ? i1 : i0) : nullptr;
    // Bullet also reports points that are still apart, with a positive distance. A distance of
    // exactly 0 counts as touching.
    if (!c || cp.getDistance() > 0 || !accept(*c)) return 0;
    float depth = -cp.getDistance();
    // Bullet's normal points from the second object to the first, so it is turned round when the
    // probe is second. The push thus leads the probe out: a distance of -0.2 with an `away` of (0,
    // 1, 0) gives a push of (0, 0.2, 0).
    btVector3 away = probe_first ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
    Vec3 push = hf_vec(away) * depth;
    // One collider can give several contact points, and several pieces. They share one slot that
    // keeps the deepest push, so a box resting on four corners is not pushed four times over.
    auto it = std::find_if(deepest.begin(), deepest.end(), [c](const auto& d) { return d.first == c; });
    if (it == deepest.end())
      deepest.emplace_back(c, push);
    else if (depth > glm::length(it->second))
      it->second = push;
    return 0;
  }
  // Adds the colliders to `out` in serial order, and the sum of their pushes into `push`.
  void gathered(std::vector<Collider*>& out, Vec3* push) {
    // Bullet's visiting order depends on its tree; sorting by serial gives callers the same order
    // for the same set of colliders. `out` is appended to, not emptied.
    std::sort(deepest.begin(), deepest.end(),
              [](const auto& a, const auto& b) { return a.first->serial() < b.first->serial(); });
    // Pushes of different colliders add up: in a corner, (0.1, 0, 0) from one wall and (0, 0, 0.2)
    // from the other give (0.1, 0, 0.2).
    Vec3 sum{0, 0, 0};
    for (auto& [c, v] : deepest) {
      out.push_back(c);
      sum += v;
    }
    if (push) *push = sum;
  }
  const PhysicsWorld& world;
  const btCollisionObject& probe;
  const ColliderFilter& accept;
  bool moving_only;
  Deepest& deepest;  // in visiting order, never by address
};

// A sphere or a capsule as its core segment and radius: what most volumes and the bodies they
// wait for are (senses, characters' capsules), and two of them meet when their segments come
// within the sum of the radii. Worked out here, it gives Bullet's answer at a small part of
// the cost of its general convex test.
struct Rounded {
  // Both ends are in world space, taken from the object's current transform.
  btVector3 a, b;  // the segment's ends (one point for a sphere)
  btScalar radius = 0;
};

// Empty for other shapes, compounds included. An entry with a single piece carries that shape
// directly (see rebuild), which is what lets it take this short way.
std::optional<Rounded> rounded(const btCollisionObject& o) {
  const btCollisionShape* shape = o.getCollisionShape();
  const btTransform& t = o.getWorldTransform();
  if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE)
    return Rounded{t.getOrigin(), t.getOrigin(), static_cast<const btSphereShape*>(shape)->getRadius()};
  if (shape->getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
    const auto* capsule = static_cast<const btCapsuleShape*>(shape);
    // Bullet's half height leaves out the caps, so moving that far from the centre along the
    // capsule's axis lands on the centres of its two end spheres.
    btVector3 half = t.getBasis().getColumn(capsule->getUpAxis()) * capsule->getHalfHeight();
    return Rounded{t.getOrigin() - half, t.getOrigin() + half, capsule->getRadius()};
  }
  return std::nullopt;
}

// The squared distance between segments p1-q1 and p2-q2 (closest points by clamped parameters).
btScalar segment_distance2(const btVector3& p1, const btVector3& q1, const btVector3& p2, const btVector3& q2) {
  // For segments (0,0,0)-(2,0,0) and (3,1,0)-(3,3,0), a = 4, e = 4, b = 0, c = -6 and f = -2. s
  // comes to 24 / 16 = 1.5 and is clamped to 1; t comes to -0.5, so it becomes 0 and s is worked
  // out again as 1. The gap is (-1, -1, 0) and the result 2.
  btVector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  btScalar a = d1.dot(d1), e = d2.dot(d2), f = d2.dot(r);
  constexpr btScalar tiny = 1e-12f;
  btScalar s = 0, t = 0;
  // Segments shorter than about a millionth count as points. These cases go first because the
  // divisions below need a and e to be well above zero.
  if (a <= tiny && e <= tiny) return r.dot(r);
  if (a <= tiny) {
    t = btClamped(f / e, btScalar(0), btScalar(1));
  } else {
    btScalar c = d1.dot(r);
    if (e <= tiny) {
      s = btClamped(-c / a, btScalar(0), btScalar(1));
    } else {
      btScalar b = d1.dot(d2), denom = a * e - b * b;
      // Parallel segments make denom vanish. Many points are then equally close, so s starts at 0,
      // and the steps for t below still find a closest pair.
      s = denom > tiny ? btClamped((b * f - c * e) / denom, btScalar(0), btScalar(1)) : 0;
      t = (b * s + f) / e;
      // When t is clamped, the s found for the unclamped t is no longer the best one, so it is
      // worked out again for the end that t was moved to.
      if (t < 0) {
        t = 0;
        s = btClamped(-c / a, btScalar(0), btScalar(1));
      } else if (t > 1) {
        t = 1;
        s = btClamped((b - c) / a, btScalar(0), btScalar(1));
      }
    }
  }
  btVector3 gap = (p1 + d1 * s) - (p2 + d2 * t);
  return gap.dot(gap);
}

// The lower serial comes first, so (a, b) and (b, a) give one key. minmax returns a pair of
// references, which the return type turns into values before the serials they refer to go away.
std::pair<std::uint64_t, std::uint64_t> pair_key(const Collider& a, const Collider& b) {
  return std::minmax(a.serial(), b.serial());
}

}  // namespace

// A kinematic body counts as not dynamic: it is neither woken nor, by itself, a reason to keep a
// pair.
bool Entry::dynamic() const { return kind == EntryKind::body && body && !body->is_kinematic(); }

// Called by a watched Transform. It only takes notes, so many moves between two syncs cost one
// look at the entry. The reparented flag is kept apart because a new parent may mean the collider
// belongs to another entry; take_reparented collects it.
void Entry::transform_changed(Transform&, TransformChange what) {
  if (what == TransformChange::parent) reparented = true;
  world->mark_dirty(*this);
}

// With several pieces the shape is a compound, and Bullet's child index is also the index into
// child_collider, since rebuild fills both in the same order. An index out of range gives null,
// which callers treat as no hit.
Collider* Entry::collider_at(int child) const {
  if (pieces() == 1) return child_collider.front();  // Bullet names no child then
  if (child < 0 || child >= pieces()) return nullptr;
  return child_collider[child];
}

// Decides which broadphase pairs are kept: a trigger volume with anything but level geometry
// (the volume's candidates; layers are judged per collider when it reports, but a volume and
// another volume or a character's capsule, each one collider on its object's layer, are
// judged here, so that senses kept apart by the layer rules are no candidates of each other),
// otherwise only pairs with a dynamic body and only what the layers and ignore list allow.
class PhysicsWorld::PairFilter final : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const PhysicsWorld& w) : world_(w) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const Entry* a = entry_of(static_cast<const btCollisionObject*>(p0->m_clientObject));
    const Entry* b = entry_of(static_cast<const btCollisionObject*>(p1->m_clientObject));
    if (!a || !b) return false;
    // Puts the volume, if there is one, in `a`, so the cases below need testing one way round.
    // With two volumes the swap changes nothing that matters.
    if (b->kind == EntryKind::trigger) std::swap(a, b);
    if (a->kind == EntryKind::trigger) {
      if (b->kind == EntryKind::fixed) return false;
      bool single = b->kind == EntryKind::trigger || b->kind == EntryKind::controller;
      return !single || world_.layers_collide(a->owner->layer(), b->owner->layer());
    }
    // Two entries that forces cannot move, such as a kinematic body and a wall, have nothing for
    // the solver to do.
    if (!a->dynamic() && !b->dynamic()) return false;
    return world_.entries_may_touch(*a, *b);
  }

 private:
  const PhysicsWorld& world_;
};

// Bullet's world keeps plain pointers to the parts given here, and the pair cache one to the
// filter, so these must outlive the world.
PhysicsWorld::PhysicsWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), config_.get())),
      filter_(std::make_unique<PairFilter>(*this)) {
  world_->setGravity({0, -9.81f, 0});
  world_->getPairCache()->setOverlapFilterCallback(filter_.get());
  // Replaces Bullet's narrow phase step for pairs, so volumes stay in the pair cache without
  // costing contact work in the simulation.
  dispatcher_->setNearCallback(&contacts_unless_volume);
  // Static pieces are re-boxed when they move, not every step.
  world_->setForceUpdateAllAabbs(false);
  // One mask of 32 bits per layer. With all bits set, every layer meets every other until
  // set_layers_collide says otherwise.
  layer_masks_.fill(0xffffffffu);
}

PhysicsWorld::~PhysicsWorld() {
  // Constraints go before the bodies they refer to, and objects leave the world while it still
  // exists.
  for (JointLink* link : links_) disconnect(*link);
  // Every entry belongs to a live component, so the Transforms it watches are still there.
  for (auto& e : entries_) {
    for (Transform* t : e->watched) t->unwatch(*e);
    if (e->in_bullet) world_->removeCollisionObject(e->object.get());
  }
}

// Makes an entry with an empty shape that is not yet in Bullet; the first rebuild gives it its
// shapes and adds it. The reference stays good while other entries come and go, because the list
// holds pointers, not entries. `owner` and `body` are kept as plain pointers and must outlive the
// entry.
Entry& PhysicsWorld::add_entry(EntryKind kind, GameObject& owner, Rigidbody* body) {
  auto entry = std::make_unique<Entry>();
  entry->kind = kind;
  entry->owner = &owner;
  entry->body = body;
  entry->compound = std::make_unique<btCompoundShape>();
  if (kind == EntryKind::body) {
    // The mass of 1 only makes the body a movable one to begin with; configure_body sets the real
    // mass. Without a motion state, poses are read from and written to the object itself.
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, entry->compound.get());
    entry->object = std::make_unique<btRigidBody>(info);
  } else {
    entry->object = std::make_unique<btCollisionObject>();
    entry->object->setCollisionShape(entry->compound.get());
  }
  entry->object->setUserPointer(entry.get());
  entry->object->setFriction(kFriction);
  entry->world = this;
  // Serials are not used again, so they give entries a lasting order and tell a new entry from an
  // old one at the same address.
  entry->serial = ++entries_made_;
  Entry& made = *entry;
  entries_.push_back(std::move(entry));
  if (kind == EntryKind::trigger) triggers_.push_back(&made);
  watch_transforms(made);
  mark_dirty(made);  // to be built
  return made;
}

// Destroys the entry, so `entry` must not be used afterwards. It is first taken off everything
// that holds its address: Bullet, the Transforms, the dirty list and the list of volumes.
void PhysicsWorld::remove_entry(Entry& entry) {
  remove_from_bullet(entry);
  for (Transform* t : entry.watched) t->unwatch(entry);
  std::erase(dirty_, &entry);
  std::erase(triggers_, &entry);
  std::erase_if(entries_, [&](const std::unique_ptr<Entry>& e) { return e.get() == &entry; });
}

// The link stays the caller's, which must call remove_link before destroying it. It is stale until
// connect puts a constraint in.
void PhysicsWorld::add_link(JointLink& link) {
  links_.push_back(&link);
  link.stale = true;
}

void PhysicsWorld::remove_link(JointLink& link) {
  disconnect(link);
  std::erase(links_, &link);
}

// Needs link.constraint to be set already. Bullet's second argument asks whether to stop the
// linked bodies from colliding, the opposite of joint_collides, hence the negation.
void PhysicsWorld::connect(JointLink& link) {
  world_->addConstraint(link.constraint.get(), !link.joint_collides);
  link.stale = false;
}

// May be called on a link with no constraint. The link stays in the list as stale and so can be
// connected again, while the cleared ends keep remove_from_bullet from matching it to an entry.
void PhysicsWorld::disconnect(JointLink& link) {
  if (link.constraint) world_->removeConstraint(link.constraint.get());
  link.constraint.reset();
  link.a = link.b = nullptr;
  link.stale = true;
}

// The piece list and member states still describe the old members until the entry is rebuilt.
void PhysicsWorld::add_member(Entry& entry, Collider& c) {
  entry.members.push_back(&c);
  watch_transforms(entry);
  mark_for_rebuild(entry);
}

void PhysicsWorld::remove_member(Entry& entry, Collider& c) {
  std::erase(entry.members, &c);
  watch_transforms(entry);
  mark_for_rebuild(entry);
}

// The owner's Transform and those of the members, each once.
void PhysicsWorld::watch_transforms(Entry& entry) {
  std::vector<Transform*> wanted{&entry.owner->transform()};
  for (Collider* c : entry.members)
    if (std::find(wanted.begin(), wanted.end(), &c->transform()) == wanted.end()) wanted.push_back(&c->transform());
  // Transforms that have dropped out are unwatched before the old list is replaced. remove_entry
  // goes by that list, so one left out of it would keep an observer that no longer exists.
  for (Transform* t : entry.watched)
    if (std::find(wanted.begin(), wanted.end(), t) == wanted.end()) t->unwatch(entry);
  for (Transform* t : wanted) t->watch(entry);
  entry.watched = std::move(wanted);
}

// The flag keeps an entry from being listed again while it waits, however often it changes.
void PhysicsWorld::mark_dirty(Entry& entry) {
  if (entry.dirty) return;
  entry.dirty = true;
  dirty_.push_back(&entry);
}

void PhysicsWorld::mark_for_rebuild(Entry& entry) {
  entry.needs_rebuild = true;
  mark_dirty(entry);
}

// Clears the flag but leaves the entry in dirty_, since searching the list would cost more.
// take_dirty drops it by its flag.
void PhysicsWorld::mark_clean(Entry& entry) { entry.dirty = false; }

// Hands over the waiting entries in serial order, so the order of work does not depend on which
// Transform moved first.
std::vector<Entry*> PhysicsWorld::take_dirty() {
  // The list is emptied at once, so what becomes dirty while the caller works goes into a new one.
  std::vector<Entry*> out = std::exchange(dirty_, {});
  std::erase_if(out, [](const Entry* e) { return !e->dirty; });
  std::sort(out.begin(), out.end(), [](const Entry* a, const Entry* b) { return a->serial < b->serial; });
  // An entry marked, cleaned and marked again is listed twice with its flag set. After the sort
  // the two are neighbours and one is dropped.
  out.erase(std::unique(out.begin(), out.end()), out.end());
  for (Entry* e : out) e->dirty = false;
  return out;
}

// Reads the dirty list without emptying it, so it must run before take_dirty. The exchange clears
// the flag, so an entry listed twice gives its members once.
void PhysicsWorld::take_reparented(std::vector<Collider*>& out) {
  for (Entry* e : dirty_)
    if (std::exchange(e->reparented, false)) out.insert(out.end(), e->members.begin(), e->members.end());
}

// Bullet reads the object's collision flags and mass as it takes it in, and gives a movable body
// the world's gravity unless the body opts out, so an entry is configured before this call.
void PhysicsWorld::add_to_bullet(Entry& entry) {
  if (entry.in_bullet) return;
  if (btRigidBody* rb = entry.rigid())
    world_->addRigidBody(rb, kAllGroups, kAllGroups);
  else
    world_->addCollisionObject(entry.object.get(), kAllGroups, kAllGroups);
  entry.in_bullet = true;
}

void PhysicsWorld::remove_from_bullet(Entry& entry) {
  if (!entry.in_bullet) return;
  // A constraint never holds a body that is out of the world.
  for (JointLink* link : links_)
    if (link->a == &entry || link->b == &entry) disconnect(*link);
  // The box is measured before removal and the waking done after it. Bodies that slept against the
  // entry, such as a crate on a floor that is gone, then start to move again, while the entry
  // itself is no longer found.
  btVector3 min, max;
  entry.object->getCollisionShape()->getAabb(entry.object->getWorldTransform(), min, max);
  world_->removeCollisionObject(entry.object.get());
  entry.in_bullet = false;
  wake_bodies_in(min, max);
}

// Builds the entry's shape anew from its members and puts it back into Bullet. It leaves the world
// first, while the old shape still exists, because remove_from_bullet measures that shape and
// Bullet takes flags and mass when an object is added. Joints holding the entry are disconnected
// on the way and left stale.
void PhysicsWorld::rebuild(Entry& entry) {
  // Lets a kept Surroundings tell that this entry's shape may have changed even if it has not
  // moved.
  ++entry.builds;
  remove_from_bullet(entry);
  Pose owner_pose = pose_of(*entry.owner);
  Pose to_owner = owner_pose.inverse();
  auto compound = std::make_unique<btCompoundShape>();
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<Pose> places;
  entry.child_collider.clear();
  entry.member_states.clear();
  for (Collider* c : entry.members) {
    // Places are relative to the owner. Without rotation, an owner at (1, 0, 0) and a collider at
    // (3, 0, 0) give (2, 0, 0), and a piece centred at (0, 1, 0) lands at (2, 1, 0).
    Pose in_owner = to_owner.then(c->pose());
    entry.member_states.push_back({c->transform().change_stamp(), in_owner, c->transform().lossy_scale()});
    for (const ShapePiece& piece : c->pieces()) {
      shapes.push_back(make_shape(piece));
      places.push_back(in_owner.then({piece.center, piece.rotation}));
      entry.child_collider.push_back(c);
    }
  }
  // A single piece is used as it is: its place goes into the entry's offset, and the object sits
  // at the piece rather than at the owner. For a body this also makes the piece's centre the
  // centre of mass. With several pieces, or none, the object sits at the owner.
  if (shapes.size() == 1) {
    entry.offset = places.front();
    entry.object->setCollisionShape(shapes.front().get());
  } else {
    entry.offset = {};
    for (size_t i = 0; i < shapes.size(); ++i) compound->addChildShape(bt(places[i]), shapes[i].get());
    entry.object->setCollisionShape(compound.get());
  }
  // The old shapes are let go only now that the object points at the new one.
  entry.compound = std::move(compound);
  entry.shapes = std::move(shapes);
  entry.object->setWorldTransform(entry.bullet_pose(owner_pose));

  // The kind's flags are cleared first and set afresh, so none is left over from an earlier build.
  int flags = entry.object->getCollisionFlags() &
              ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                btCollisionObject::CF_NO_CONTACT_RESPONSE);
  switch (entry.kind) {
    case EntryKind::fixed:
      entry.object->setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
      // Asleep, the object costs nothing per step: Bullet updates the boxes of active objects
      // only, as the constructor asked. A move therefore has to update its box by hand, as place
      // does.
      entry.object->forceActivationState(ISLAND_SLEEPING);
      break;
    case EntryKind::trigger:
      entry.object->setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT |
                                      btCollisionObject::CF_NO_CONTACT_RESPONSE);
      entry.object->forceActivationState(ISLAND_SLEEPING);
      break;
    case EntryKind::controller:
      // Active, so that a crate it walks into wakes up.
      entry.object->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
      entry.object->forceActivationState(DISABLE_DEACTIVATION);
      break;
    case EntryKind::body:
      entry.object->setCollisionFlags(flags);
      configure_body(entry);
      break;
  }
  add_to_bullet(entry);
  // For a body that opts out of gravity Bullet leaves the value it had, which may date from when
  // gravity was on, so it is set to zero here.
  if (entry.kind == EntryKind::body && !entry.body->use_gravity()) entry.rigid()->setGravity({0, 0, 0});
  world_->updateSingleAabb(entry.object.get());
  entry.needs_rebuild = false;
  // The owner's state this build was made from.
  entry.seen_stamp = entry.owner->transform().change_stamp();
  entry.seen_scale = entry.owner->transform().lossy_scale();
  entry.seen_layer = entry.owner->layer();
}

// Tells whether a member on another object has moved against the owner, so that the shape must be
// rebuilt; moving along with the owner needs no more than place. member_states must match members
// one to one, so an entry waiting for a rebuild has to be rebuilt first.
bool PhysicsWorld::members_moved(Entry& entry) const {
  Pose to_owner = pose_of(*entry.owner).inverse();
  for (size_t i = 0; i < entry.members.size(); ++i) {
    const Collider& c = *entry.members[i];
    Entry::Member& m = entry.member_states[i];
    // A member on the owner's own object shares its Transform and cannot move against it.
    if (&c.object() == entry.owner || c.transform().change_stamp() == m.stamp) continue;
    Pose now = to_owner.then(c.pose());
    constexpr float eps = 1e-5f;
    // The tolerance absorbs rounding from the two poses. A quaternion and its negative are the
    // same turn, hence the abs; 1 - 0.00001 as the cosine of half the angle lets about half a
    // degree pass.
    if (glm::any(glm::greaterThan(glm::abs(now.position - m.in_owner.position), Vec3(eps))) ||
        std::abs(glm::dot(now.rotation, m.in_owner.rotation)) < 1 - eps ||
        c.transform().lossy_scale() != m.scale)
      return true;
    // Only the stamp is brought up to date, not the place, so small drifts are measured against
    // the built shape and cannot add up unseen.
    m.stamp = c.transform().change_stamp();
  }
  return false;
}

// Gives the Bullet body the settings of its Rigidbody. The world transform and collision shape
// must be in place already, since the inertia and the sweep sizes come from them.
void PhysicsWorld::configure_body(Entry& entry) {
  btRigidBody& rb = *entry.rigid();
  const Rigidbody& body = *entry.body;
  // Bullet works out a kinematic body's velocity from the gap between these two transforms, so
  // levelling them keeps a jump from counting as speed.
  rb.setInterpolationWorldTransform(rb.getWorldTransform());
  if (body.is_kinematic()) {
    // A mass of 0 makes Bullet flag the body as static, so that flag is taken off again afterwards
    // and the kinematic one put in its place.
    rb.setMassProps(0, {0, 0, 0});
    rb.setCollisionFlags((rb.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                         btCollisionObject::CF_KINEMATIC_OBJECT);
    rb.forceActivationState(DISABLE_DEACTIVATION);
    rb.setLinearVelocity({0, 0, 0});
    rb.setAngularVelocity({0, 0, 0});
  } else {
    // To Bullet a mass of 0 means immovable, so a dynamic body keeps at least a trace. Without
    // pieces the inertia stays zero, which Bullet takes as a body that does not turn.
    float mass = std::max(body.mass(), 1e-4f);
    btVector3 inertia(0, 0, 0);
    btCollisionShape& shape = *entry.object->getCollisionShape();
    if (entry.pieces() > 0) shape.calculateLocalInertia(mass, inertia);
    rb.setMassProps(mass, inertia);
    rb.updateInertiaTensor();
    rb.forceActivationState(ACTIVE_TAG);
    rb.setDeactivationTime(0);
    // Fast small bodies (projectiles) are swept so that they do not tunnel through walls.
    btVector3 min, max;
    // Measured without rotation, so the sizes are the shape's own and not those of a turned box.
    shape.getAabb(btTransform::getIdentity(), min, max);
    btVector3 size = max - min;
    float smallest = std::min({size.x(), size.y(), size.z()}) * 0.5f;
    if (entry.pieces() > 0 && smallest > 0) {
      // A sphere of radius 0.1 is 0.2 wide, so `smallest` is 0.1: moving more than 0.05 in a step
      // has it swept as a sphere of radius 0.08. That sphere is smaller than the shape, so mere
      // contact with the ground does not hold it up.
      rb.setCcdMotionThreshold(smallest * 0.5f);
      rb.setCcdSweptSphereRadius(smallest * 0.8f);
    }
  }
  // A factor of 0 cancels motion along or about that axis: freezing only position_x gives (0, 1,
  // 1).
  Constraints c = body.constraints();
  rb.setLinearFactor({c.has(Constraints::position_x) ? 0.f : 1.f, c.has(Constraints::position_y) ? 0.f : 1.f,
                      c.has(Constraints::position_z) ? 0.f : 1.f});
  rb.setAngularFactor({c.has(Constraints::rotation_x) ? 0.f : 1.f, c.has(Constraints::rotation_y) ? 0.f : 1.f,
                       c.has(Constraints::rotation_z) ? 0.f : 1.f});
  rb.setDamping(0, 0);  // drag is applied by the system, the way designers tune it
  int flags = rb.getFlags();
  // Read when the body is added to the world, so this comes before add_to_bullet.
  rb.setFlags(body.use_gravity() ? flags & ~BT_DISABLE_WORLD_GRAVITY : flags | BT_DISABLE_WORLD_GRAVITY);
}

// Moves an entry whose shape has not changed. `pose` is the owner's; bullet_pose adds the offset
// of a single piece.
void PhysicsWorld::place(Entry& entry, const Pose& pose) {
  btCollisionObject& o = *entry.object;
  // Bullet does not wake sleepers when something static moves, so the bodies by its old place and
  // by its new one are woken here. The old box has to be read before the transform is set.
  bool wakes = entry.kind == EntryKind::fixed && entry.in_bullet;
  btVector3 min, max;
  if (wakes) o.getCollisionShape()->getAabb(o.getWorldTransform(), min, max);
  o.setWorldTransform(entry.bullet_pose(pose));
  // A dynamic body is set down at the new place without a trace of the jump. A kinematic one keeps
  // the gap, from which Bullet takes the speed it moves others with.
  if (btRigidBody* rb = entry.rigid(); rb && entry.dynamic()) {
    rb->setInterpolationWorldTransform(rb->getWorldTransform());
    rb->activate(true);
  }
  // Outside the world there is no broadphase box to bring up to date.
  if (!entry.in_bullet) return;
  if (entry.kind == EntryKind::trigger) {
    fit_volume_bounds(entry);
    return;
  }
  world_->updateSingleAabb(&o);
  if (wakes) {
    wake_bodies_in(min, max);
    o.getCollisionShape()->getAabb(o.getWorldTransform(), min, max);
    wake_bodies_in(min, max);
  }
}

// A moved box is paired anew against everything it covers, walls included; a volume that
// creeps along each frame (a monster's senses) keeps a box with room to spare, so it is paired
// again only once it has left it. The extra candidates fail the exact test when it reports.
// The room grows with the volume: pairing a box costs what it covers, so a wide sense is paired
// again as rarely as a narrow one is for its size.
void PhysicsWorld::fit_volume_bounds(Entry& entry) {
  btVector3 min, max;
  entry.object->getCollisionShape()->getAabb(entry.object->getWorldTransform(), min, max);
  btVector3 size = max - min;
  // Up to 8 m across, the 0.5 holds. A sphere of radius 12 is 24 m across, and 24 * 0.0625 = 1.5.
  const float kSlack = std::max(0.5f, 0.0625f * size[size.maxAxis()]);  // a 12 m sight: 1.5 m
  btBroadphaseProxy& proxy = *entry.object->getBroadphaseHandle();
  auto within = [](const btVector3& a, const btVector3& b) { return a.x() <= b.x() && a.y() <= b.y() && a.z() <= b.z(); };
  if (within(proxy.m_aabbMin, min) && within(max, proxy.m_aabbMax)) return;
  btVector3 slack(kSlack, kSlack, kSlack);
  broadphase_->setAabb(&proxy, min - slack, max + slack, dispatcher_.get());
}

// The filter is asked when a pair is made, not on later steps, so the entry is taken out and put
// back to have its pairs judged again. This also disconnects its joints, which are left stale, and
// wakes the bodies around it.
void PhysicsWorld::refresh_pairs(Entry& entry) {
  ++filter_version_;
  if (!entry.in_bullet) return;
  remove_from_bullet(entry);
  add_to_bullet(entry);
  if (entry.kind == EntryKind::body && !entry.body->use_gravity()) entry.rigid()->setGravity({0, 0, 0});
}

void PhysicsWorld::refresh_all_pairs() {
  for (auto& e : entries_) refresh_pairs(*e);
}

// Works on boxes, so it may also wake a body that is merely near; that costs a little work until
// the body sleeps again.
void PhysicsWorld::wake_bodies_in(const btVector3& min, const btVector3& max) {
  struct Waker : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
      auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
      if (Entry* e = entry_of(o); e && e->dynamic()) o->activate(true);
      return true;
    }
  } waker;
  broadphase_->aabbTest(min, max, waker);
}

// Layers must lie between 0 and 31, the bits of a mask. Both directions are set so the rule reads
// the same either way: (3, 5, false) clears bit 5 of mask 3 and bit 3 of mask 5.
void PhysicsWorld::set_layers_collide(int a, int b, bool collide) {
  auto set = [&](int x, int y) {
    if (collide)
      layer_masks_[x] |= 1u << y;
    else
      layer_masks_[x] &= ~(1u << y);
  };
  set(a, b);
  set(b, a);
  ++filter_version_;
  refresh_all_pairs();
}

// Raises the filter version, which tells holders of a kept Surroundings that the rules have
// changed.
void PhysicsWorld::ignore(const Collider& a, const Collider& b, bool on) {
  ++filter_version_;
  if (on)
    ignored_.insert(pair_key(a, b));
  else
    ignored_.erase(pair_key(a, b));
}

bool PhysicsWorld::ignored(const Collider& a, const Collider& b) const {
  // The list is usually empty, and this is asked often, so the lookup is skipped then.
  return !ignored_.empty() && ignored_.contains(pair_key(a, b));
}

// The collider's serial may be either half of a key, so the whole set is walked.
void PhysicsWorld::forget(const Collider& c) {
  std::erase_if(ignored_, [&](const auto& k) { return k.first == c.serial() || k.second == c.serial(); });
}

// The rule for two colliders, each judged on the layer of its own object; entries_may_touch judges
// two whole entries.
bool PhysicsWorld::may_touch(const Collider& a, const Collider& b) const {
  return layers_collide(a.object().layer(), b.object().layer()) && !ignored(a, b);
}

// The filter keeps or drops a pair of objects as a whole, so this goes by the owners' layers, and
// one ignored pair among the members keeps the two entries apart.
bool PhysicsWorld::entries_may_touch(const Entry& a, const Entry& b) const {
  if (!layers_collide(a.owner->layer(), b.owner->layer())) return false;
  if (ignored_.empty()) return true;
  for (const Collider* x : a.members)
    for (const Collider* y : b.members)
      if (ignored(*x, *y)) return false;
  return true;
}

// ---------------------------------------------------------------- queries

std::optional<RawHit> PhysicsWorld::ray(Vec3 from, Vec3 to, const ColliderFilter& accept, bool out_of_start) const {
  struct Closest : btCollisionWorld::ClosestRayResultCallback {
    Closest(const PhysicsWorld& w, Vec3 a, Vec3 b, const ColliderFilter& f, bool out)
        : ClosestRayResultCallback(bt(a), bt(b)), world(w), start(a), accept(f), out_of_start(out) {}
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normal_in_world) override {
      Entry* e = entry_of(r.m_collisionObject);
      Collider* c = e ? e->collider_at(r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0) : nullptr;
      // Returning the fraction so far leaves the ray's reach as it was, so what lies behind a
      // refused collider can still be hit. The same holds for the sweeps.
      if (!c || !accept(*c)) return m_closestHitFraction;
      // With out_of_start, a collider that contains the start is passed through, so a ray begun
      // inside it meets what lies beyond.
      if (out_of_start && world.holds(*r.m_collisionObject, *c, start)) return m_closestHitFraction;
      // Bullet reports hits closer than the best so far, so the last one accepted is the nearest,
      // and `hit` stays matched to the point and normal kept by the base class.
      hit = c;
      return ClosestRayResultCallback::addSingleResult(r, normal_in_world);
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return ClosestRayResultCallback::needsCollision(proxy) && offers(proxy, accept);
    }
    const PhysicsWorld& world;
    Vec3 start;
    const ColliderFilter& accept;
    bool out_of_start;
    Collider* hit = nullptr;
  } cb(*this, from, to, accept, out_of_start);
  // A ray without length has no direction to work with.
  if (from == to) return std::nullopt;
  world_->rayTest(bt(from), bt(to), cb);
  if (!cb.hit) return std::nullopt;
  // The fraction is the share of the way covered: from x = 0 to x = 10, a hit at x = 4 gives 0.4.
  return RawHit{cb.hit, hf_vec(cb.m_hitPointWorld), glm::normalize(hf_vec(cb.m_hitNormalWorld)),
                cb.m_closestHitFraction};
}

// Moves the shape in a straight line without turning it. Unlike sweep_out_of_start, it has no
// special treatment for what overlaps the start.
std::optional<RawHit> PhysicsWorld::sweep(const btConvexShape& shape, const Pose& from, Vec3 to,
                                          const ColliderFilter& accept) const {
  struct Closest : btCollisionWorld::ClosestConvexResultCallback {
    Closest(Vec3 a, Vec3 b, const ColliderFilter& f)
        : ClosestConvexResultCallback(bt(a), bt(b)), accept(f), direction(bt(b - a)) {}
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normal_in_world) override {
      Entry* e = entry_of(r.m_hitCollisionObject);
      Collider* c = e ? e->collider_at(r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0) : nullptr;
      if (!c || !accept(*c)) return m_closestHitFraction;
      btVector3 n = normal_in_world ? r.m_hitNormalLocal
                                    : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      // A surface we are already leaving does not stop us.
      if (n.dot(direction) >= 0) return m_closestHitFraction;
      hit = c;
      return ClosestConvexResultCallback::addSingleResult(r, normal_in_world);
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return ClosestConvexResultCallback::needsCollision(proxy) && offers(proxy, accept);
    }
    const ColliderFilter& accept;
    btVector3 direction;
    Collider* hit = nullptr;
  } cb(from.position, to, accept);
  if (from.position == to) return std::nullopt;
  world_->convexSweepTest(&shape, bt(from), btTransform(bt(from.rotation), bt(to)), cb);
  if (!cb.hit) return std::nullopt;
  return RawHit{cb.hit, hf_vec(cb.m_hitPointWorld), glm::normalize(hf_vec(cb.m_hitNormalWorld)),
                cb.m_closestHitFraction};
}

// Sweeps a shape that may start inside things. A collider that contains the start point is passed
// through; one the shape overlaps without containing that point stops it where it stands. With a
// radius of 0.5, a wall face 0.3 away therefore stops it at once, with fraction 0, a zero normal
// and the flag set.
std::optional<PhysicsWorld::SweepHit> PhysicsWorld::sweep_out_of_start(const btConvexShape& shape, Vec3 from,
                                                                        Vec3 to, const ColliderFilter& accept) const {
  struct Closest : btCollisionWorld::ClosestConvexResultCallback {
    Closest(const PhysicsWorld& w, const btConvexShape& shape, Vec3 a, Vec3 b, const ColliderFilter& f)
        : ClosestConvexResultCallback(bt(a), bt(b)), world(w), start(a), accept(f), direction(bt(b - a)) {
      probe.setCollisionShape(const_cast<btConvexShape*>(&shape));
      probe.setWorldTransform(bt(Pose{a}));
      shape.getAabb(probe.getWorldTransform(), start_min, start_max);
      // Captures `this`, so the callback must stay where it was constructed and not be copied.
      taken = [this](const Collider& c) { return accept(c) && !passed_through(c); };
    }
    bool passed_through(const Collider& c) const {
      return std::find(holding.begin(), holding.end(), &c) != holding.end();
    }
    // Near the start, what holds it is passed through and what the shape already overlaps
    // stops it at once; neither is swept.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      if (!ClosestConvexResultCallback::needsCollision(proxy) || !offers(proxy, accept)) return false;
      // Objects whose boxes do not meet the shape at the start cannot overlap it there, so they go
      // straight to the sweep.
      if (!TestAabbAgainstAabb2(proxy->m_aabbMin, proxy->m_aabbMax, start_min, start_max)) return true;
      auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
      const Entry* e = entry_of(object);
      for (Collider* c : e->child_collider)
        if (!passed_through(*c) && world.holds(*object, *c, start)) holding.push_back(c);
      // `taken` looks at `holding`, so the loop above has to run first.
      Collider* touch = world.first_overlap(probe, *object, taken);
      if (!touch) return true;
      // The lowest serial wins, so the answer does not depend on the order Bullet visits objects
      // in.
      if (!first_touch || touch->serial() < first_touch->serial()) first_touch = touch;
      return false;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normal_in_world) override {
      Entry* e = entry_of(r.m_hitCollisionObject);
      Collider* c = e ? e->collider_at(r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0) : nullptr;
      if (!c || !taken(*c)) return m_closestHitFraction;
      btVector3 n = normal_in_world ? r.m_hitNormalLocal
                                    : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      // A surface we are already leaving does not stop us.
      if (n.dot(direction) >= 0) return m_closestHitFraction;
      hit = c;
      return ClosestConvexResultCallback::addSingleResult(r, normal_in_world);
    }
    const PhysicsWorld& world;
    Vec3 start;
    const ColliderFilter& accept;
    ColliderFilter taken;
    btVector3 direction;
    // Bullet declares needsCollision const, yet these are used or filled in from there.
    mutable btCollisionObject probe;
    btVector3 start_min, start_max;
    mutable std::vector<Collider*> holding;
    mutable Collider* first_touch = nullptr;
    Collider* hit = nullptr;
  } cb(*this, shape, from, to, accept);
  if (from == to) return std::nullopt;
  world_->convexSweepTest(&shape, bt(Pose{from}), bt(Pose{to}), cb);
  // An overlap at the start goes before any hit found further along the way.
  if (cb.first_touch) return SweepHit{{cb.first_touch, from, {0, 0, 0}, 0}, true};
  if (!cb.hit) return std::nullopt;
  return SweepHit{{cb.hit, hf_vec(cb.m_hitPointWorld), glm::normalize(hf_vec(cb.m_hitNormalWorld)),
                   cb.m_closestHitFraction},
                  false};
}

// Gives the touched collider with the lowest serial, or null. Its list is local because it runs
// inside another query's callback.
Collider* PhysicsWorld::first_overlap(btCollisionObject& probe, btCollisionObject& object,
                                      const ColliderFilter& accept) const {
  Deepest deepest;
  ContactGather cb(*this, probe, accept, false, deepest);
  const_cast<btDiscreteDynamicsWorld&>(*world_).contactPairTest(&probe, &object, cb);
  Collider* first = nullptr;
  for (auto& [c, push] : deepest)
    if (!first || c->serial() < first->serial()) first = c;
  return first;
}

// Tests the probe against the world without adding it. `push`, when given, receives the sum of the
// deepest pushes, and zero when nothing is touched.
std::vector<Collider*> PhysicsWorld::contacts_of(btCollisionObject& probe, const ColliderFilter& accept,
                                                 Vec3* push) const {
  Deepest deepest;
  ContactGather cb(*this, probe, accept, false, deepest);
  const_cast<btDiscreteDynamicsWorld&>(*world_).contactTest(&probe, cb);
  std::vector<Collider*> out;
  cb.gathered(out, push);
  return out;
}

std::vector<Collider*> PhysicsWorld::overlapping(const btCollisionShape& shape, const Pose& pose,
                                                 const ColliderFilter& accept) const {
  btCollisionObject probe;
  // Bullet takes a non-const shape here, but the probe only reads it. The probe goes away with the
  // call and the shape stays the caller's.
  probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
  probe.setWorldTransform(bt(pose));
  return contacts_of(probe, accept, nullptr);
}

// Sorts the broadphase's pairs by volume in one pass; a pair of two volumes goes into both lists.
// The lists hold plain pointers, so they must be gathered again before volume_contacts once an
// entry has been removed.
void PhysicsWorld::gather_volume_candidates() {
  for (Entry* volume : triggers_) volume->candidates.clear();
  btOverlappingPairCache& cache = *world_->getPairCache();
  const btBroadphasePair* pairs = cache.getOverlappingPairArrayPtr();
  for (int i = 0; i < cache.getNumOverlappingPairs(); ++i) {
    Entry* a = entry_of(static_cast<const btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject));
    Entry* b = entry_of(static_cast<const btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject));
    if (!a || !b) continue;
    if (a->kind == EntryKind::trigger) a->candidates.push_back(b);
    if (b->kind == EntryKind::trigger) b->candidates.push_back(a);
  }
}

// Appends to `out` the colliders a volume touches, in serial order. It uses volume_scratch_, kept
// between calls to spare allocations, so `accept` must not start another volume_contacts.
void PhysicsWorld::volume_contacts(Entry& volume, const ColliderFilter& accept, std::vector<Collider*>& out) const {
  ContactGather cb(*this, *volume.object, accept, true, volume_scratch_);
  auto& world = const_cast<btDiscreteDynamicsWorld&>(*world_);
  std::optional<Rounded> own = rounded(*volume.object);
  for (Entry* other : volume.candidates) {
    // An entry out of the world has no broadphase handle, so that is checked first. needsCollision
    // is asked by hand because contactPairTest does not ask it.
    if (!other->in_bullet || !cb.needsCollision(other->object->getBroadphaseHandle())) continue;
    std::optional<Rounded> theirs = own ? rounded(*other->object) : std::nullopt;
    if (!theirs) {
      world.contactPairTest(volume.object.get(), other->object.get(), cb);
      continue;
    }
    // Squares are compared to avoid a root: radii of 2 and 0.5 reach 2.5, so a squared distance of
    // 6 touches and 7 does not, the limit being 6.25. Exact touch counts, as in addSingleResult.
    btScalar reach = own->radius + theirs->radius;
    // A rounded shape means a single piece, so the index does not matter. The push is left at zero
    // because it is not asked for below.
    Collider* c = other->collider_at(0);
    if (segment_distance2(own->a, own->b, theirs->a, theirs->b) <= reach * reach && c && accept(*c))
      volume_scratch_.emplace_back(c, Vec3{0, 0, 0});
  }
  cb.gathered(out, nullptr);
}

// Probes with a tiny sphere at the point. The filter takes `c` alone, so the other pieces of a
// compound do not count.
bool PhysicsWorld::holds(const btCollisionObject& object, const Collider& c, Vec3 point) const {
  btSphereShape speck(1e-4f);
  btCollisionObject probe;
  probe.setCollisionShape(&speck);
  probe.setWorldTransform(bt(Pose{point}));
  ColliderFilter only = [&](const Collider& x) { return &x == &c; };
  Deepest deepest;
  ContactGather cb(*this, probe, only, false, deepest);
  const_cast<btDiscreteDynamicsWorld&>(*world_).contactPairTest(&probe, const_cast<btCollisionObject*>(&object), cb);
  return !cb.deepest.empty();
}

// Records what stands in a box in a form that can be compared later: the serial tells which entry,
// `builds` its shape, the transform its place and filter_version the rules. Volumes are left out,
// as they block nothing, and so is `except`, typically the one asking.
Surroundings PhysicsWorld::surroundings(Vec3 min, Vec3 max, const Entry* except) const {
  struct Gather : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
      auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      if (const Entry* e = entry_of(o); e && e != except && e->kind != EntryKind::trigger)
        out.push_back({e, e->serial, e->builds, o->getWorldTransform()});
      return true;
    }
    const Entry* except;
    std::vector<Surroundings::Neighbour>& out;
    Gather(const Entry* x, std::vector<Surroundings::Neighbour>& o) : except(x), out(o) {}
  };
  Surroundings s;
  s.filter_version = filter_version_;
  Gather gather(except, s.neighbours);
  broadphase_->aabbTest(bt(min), bt(max), gather);
  // The tree's order can change while the neighbours do not, so they are sorted to make two
  // records comparable item by item.
  std::sort(s.neighbours.begin(), s.neighbours.end(),
            [](const auto& a, const auto& b) { return a.serial < b.serial; });
  return s;
}

// The way out of what the shape overlaps at `pose`, and zero when it is free. It is a sum over
// colliders, so one application need not clear them all.
Vec3 PhysicsWorld::penetration_push(const btCollisionShape& shape, const Pose& pose,
                                    const ColliderFilter& accept) const {
  btCollisionObject probe;
  probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
  probe.setWorldTransform(bt(pose));
  Vec3 push{0, 0, 0};
  contacts_of(probe, accept, &push);
  return push;
}

}  // namespace hf::detail
