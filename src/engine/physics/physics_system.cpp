#include "engine/physics/physics_system.h"

#include <algorithm>

#include "engine/core/frame_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collision.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace hf {

using detail::bt;
using detail::Entry;
using detail::EntryKind;
using detail::hf_vec;
using detail::JointLink;

namespace {

bool valid_layer(int layer) {
  if (layer >= 0 && layer < 32) return true;
  log_error("physics: layer {} is not a layer (0 to 31)", layer);
  return false;
}

// An object on its way out hears nothing more.
bool doomed(const GameObject& o) {
  for (const GameObject* p = &o; p; p = p->parent())
    if (p->destroy_requested()) return true;
  return false;
}

std::pair<std::uint64_t, std::uint64_t> key_of(const Collider& a, const Collider& b) {
  return std::minmax(a.serial(), b.serial());
}

bool alive_in_world(const Ref<Collider>& c) { return c && c->in_world(); }

}  // namespace

PhysicsSystem::PhysicsSystem() : world_(std::make_unique<detail::PhysicsWorld>()) {}

PhysicsSystem::~PhysicsSystem() {
  for (Collider* c : colliders_) c->entry_ = nullptr;
  for (Rigidbody* b : bodies_) b->entry_ = nullptr;
}

PhysicsSystem* PhysicsSystem::find() { return Engine::current().system<PhysicsSystem>(); }

PhysicsSystem& PhysicsSystem::current() {
  if (PhysicsSystem* p = find()) return *p;
  return static_cast<PhysicsSystem&>(Engine::current().add_system(std::make_unique<PhysicsSystem>()));
}

// ---------------------------------------------------------------- settings

Vec3 PhysicsSystem::gravity() const { return hf_vec(world_->bullet().getGravity()); }

void PhysicsSystem::set_gravity(Vec3 g) {
  world_->bullet().setGravity(bt(g));
  // Sleeping bodies too, so that they fall the new way when they wake.
  for (Rigidbody* b : bodies_)
    if (b->entry_ && b->use_gravity()) b->entry_->rigid()->setGravity(bt(g));
}

void PhysicsSystem::set_layers_collide(int a, int b, bool collide) {
  if (valid_layer(a) && valid_layer(b)) world_->set_layers_collide(a, b, collide);
}

bool PhysicsSystem::layers_collide(int a, int b) const {
  return valid_layer(a) && valid_layer(b) && world_->layers_collide(a, b);
}

void PhysicsSystem::ignore_collision(Collider& a, Collider& b, bool ignore) {
  world_->ignore(a, b, ignore);
  for (Collider* c : {&a, &b})
    if (c->entry_) world_->refresh_pairs(*c->entry_);
}

// ---------------------------------------------------------------- components

void PhysicsSystem::add(Collider& c) {
  if (std::find(colliders_.begin(), colliders_.end(), &c) != colliders_.end()) return;
  colliders_.push_back(&c);
  to_home_.push_back(&c);
}

void PhysicsSystem::remove(Collider& c) {
  leave_home(c);
  std::erase(colliders_, &c);
  std::erase(to_home_, &c);
}

void PhysicsSystem::forget(Collider& c) {
  remove(c);
  world_->forget(c);
  std::vector<Ref<Collider>> survivors;
  for (auto it = trigger_pairs_.begin(); it != trigger_pairs_.end();) {
    if (it->second.a == &c || it->second.b == &c) {
      survivors.push_back(it->second.a == &c ? it->second.b : it->second.a);
      it = trigger_pairs_.erase(it);
    } else {
      ++it;
    }
  }
  std::erase_if(touching_, [&](const PairKey& k) { return k.first == c.serial() || k.second == c.serial(); });
  // Nothing will be left to name at the next step, so the other side hears of it now.
  for (auto& s : survivors)
    if (Collider* other = s.get(); other && !doomed(other->object()))
      listeners_.tell(*other, UsageHook::trigger_exit, [&](Component& comp) { comp.on_trigger_exit(c); });
}

void PhysicsSystem::add(Rigidbody& b) {
  if (std::find(bodies_.begin(), bodies_.end(), &b) != bodies_.end()) return;
  bodies_.push_back(&b);
  homes_dirty_ = true;
}

void PhysicsSystem::remove(Rigidbody& b) {
  std::erase(bodies_, &b);
  if (!b.entry_) return;
  btRigidBody& rb = *b.entry_->rigid();
  b.velocity_ = hf_vec(rb.getLinearVelocity());
  b.angular_velocity_ = hf_vec(rb.getAngularVelocity());
  for (Collider* c : b.entry_->members) c->entry_ = nullptr;
  world_->remove_entry(*b.entry_);
  b.entry_ = nullptr;
  homes_dirty_ = true;
}

void PhysicsSystem::shape_changed(Collider& c) {
  if (!c.entry_) return;  // not homed yet: it will be built as it is
  // A trigger flag may move the collider to another kind of entry.
  if (std::find(to_home_.begin(), to_home_.end(), &c) == to_home_.end()) to_home_.push_back(&c);
  world_->mark_for_rebuild(*c.entry_);
}

void PhysicsSystem::settings_changed(Rigidbody& b) {
  if (b.entry_) world_->mark_for_rebuild(*b.entry_);
}

// ---------------------------------------------------------------- keeping up with the scene

void PhysicsSystem::leave_home(Collider& c) {
  if (!c.entry_) return;
  Entry& e = *c.entry_;
  c.entry_ = nullptr;
  if (e.kind == EntryKind::body) {
    world_->remove_member(e, c);
  } else {
    world_->remove_entry(e);
  }
}

void PhysicsSystem::home(Collider& c) {
  EntryKind kind = EntryKind::fixed;
  Entry* body = nullptr;
  if (dynamic_cast<CharacterController*>(&c)) {
    kind = EntryKind::controller;
  } else if (c.is_trigger()) {
    kind = EntryKind::trigger;
  } else if (Rigidbody* b = c.attached_rigidbody(); b && b->entry_) {
    kind = EntryKind::body;
    body = b->entry_;
  }
  if (Entry* now = c.entry_) {
    bool same = kind == EntryKind::body ? now == body : now->kind == kind;
    if (same) return;
    leave_home(c);
  }
  Entry& e = body ? *body : world_->add_entry(kind, c.object(), nullptr);
  world_->add_member(e, c);
  c.entry_ = &e;
}

void PhysicsSystem::rehome_colliders() {
  if (std::exchange(homes_dirty_, false)) {
    for (Rigidbody* b : bodies_) {
      if (b->entry_) continue;
      b->entry_ = &world_->add_entry(EntryKind::body, b->object(), b);
      b->entry_->rigid()->setLinearVelocity(bt(b->velocity_));
      b->entry_->rigid()->setAngularVelocity(bt(b->angular_velocity_));
    }
    to_home_ = colliders_;
  }
  for (Collider* c : std::exchange(to_home_, {})) home(*c);
}

void PhysicsSystem::sync_entry(Entry& e) {
  Transform& t = e.owner->transform();
  if (!e.needs_rebuild && e.seen_layer != e.owner->layer()) {
    e.seen_layer = e.owner->layer();
    world_->refresh_pairs(e);
  }
  if (!e.needs_rebuild && e.kind == EntryKind::body && world_->members_moved(e)) e.needs_rebuild = true;
  if (!e.needs_rebuild && t.change_stamp() != e.seen_stamp) {
    if (t.lossy_scale() != e.seen_scale) {
      e.needs_rebuild = true;
    } else {
      world_->place(e, {t.position(), t.rotation()});
      e.seen_stamp = t.change_stamp();
    }
  }
  if (e.needs_rebuild) world_->rebuild(e);
}

namespace {
// The frame profile's view of the same figures as stats().
const FrameCounter physics_queries("physics_queries");
const FrameCounter entries_synced("entries_synced");
}  // namespace

void PhysicsSystem::sync() {
  // Colliders under a new parent may have left a body or come under one.
  world_->take_reparented(to_home_);
  if (homes_dirty_ || !to_home_.empty()) rehome_colliders();
  std::vector<Entry*> dirty = world_->take_dirty();
  stats_.entries_synced += static_cast<int>(dirty.size());
  entries_synced.add(double(dirty.size()));
  for (Entry* e : dirty) sync_entry(*e);
}

// ---------------------------------------------------------------- joints

void PhysicsSystem::add(Joint& j) { world_->add_link(*j.link_); }

void PhysicsSystem::remove(Joint& j) { world_->remove_link(*j.link_); }

// Makes each joint's constraint whose bodies are in the world and which is missing, stale, or
// was made for bodies that have been rebuilt since.
void PhysicsSystem::sync_joints() {
  for (JointLink* link : world_->links()) {
    Joint& joint = *link->joint;
    Rigidbody* own = joint.object().get_component<Rigidbody>();
    Entry* a = own ? own->entry_ : nullptr;
    Rigidbody* other = joint.connectedBody.get();
    Entry* b = other ? other->entry_ : nullptr;
    if (other) link->had_body = true;
    bool ready = a && a->in_bullet && a->rigid() && (!other || (b && b->in_bullet && b->rigid() && b != a)) &&
                 (other || !link->had_body);
    if (!ready) {
      if (link->constraint) world_->disconnect(*link);
      continue;
    }
    bool current = link->constraint && !link->stale && link->a == a && link->b == b &&
                   link->a_builds == a->builds && (!b || link->b_builds == b->builds);
    if (current) continue;
    world_->disconnect(*link);
    // The joint's frame in the world: at the anchor, its X axis along `axis`.
    const Transform& t = joint.transform();
    Vec3 world_axis = t.rotation() * joint.axis;
    if (glm::length(world_axis) < 1e-6f) world_axis = t.rotation() * Vec3(1, 0, 0);
    Quat turn = from_to_rotation(Vec3(1, 0, 0), glm::normalize(world_axis));
    btTransform frame(bt(turn), bt(t.transform_point(joint.anchor)));
    btTransform in_a = a->object->getWorldTransform().inverse() * frame;
    btTransform in_b = b ? b->object->getWorldTransform().inverse() * frame : frame;
    link->constraint = joint.make_constraint(*a->rigid(), b ? b->rigid() : nullptr, in_a, in_b);
    link->a = a;
    link->b = b;
    link->a_builds = a->builds;
    link->b_builds = b ? b->builds : 0;
    link->joint_collides = joint.enableCollision;
    a->rigid()->activate(true);
    if (b) b->rigid()->activate(true);
    world_->connect(*link);
  }
}

void PhysicsSystem::sync_for_query() {
  ++stats_.queries;
  physics_queries.add();
  sync();
}

// ---------------------------------------------------------------- the step

void PhysicsSystem::apply_forces(double step) {
  velocity_before_step_.clear();
  for (Rigidbody* b : bodies_) {
    Vec3 force = std::exchange(b->pending_force_, Vec3(0));
    Vec3 torque = std::exchange(b->pending_torque_, Vec3(0));
    Entry* e = b->entry_;
    if (!e || !e->dynamic()) continue;
    btRigidBody& rb = *e->rigid();
    if (force != Vec3(0) || torque != Vec3(0)) {
      rb.activate(true);
      rb.applyCentralForce(bt(force));
      rb.applyTorque(bt(torque));
    }
    if (rb.isActive()) {
      float s = static_cast<float>(step);
      rb.setLinearVelocity(rb.getLinearVelocity() * std::max(0.0f, 1 - b->drag() * s));
      rb.setAngularVelocity(rb.getAngularVelocity() * std::max(0.0f, 1 - b->angular_drag() * s));
    }
    velocity_before_step_[e] = hf_vec(rb.getLinearVelocity());
  }
}

void PhysicsSystem::write_back_bodies() {
  for (Rigidbody* b : bodies_) {
    Entry* e = b->entry_;
    if (!e || !e->dynamic() || !e->rigid()->isActive()) continue;
    btRigidBody& rb = *e->rigid();
    btVector3 w = rb.getAngularVelocity();
    if (w.length() > b->max_angular_velocity()) rb.setAngularVelocity(w.normalized() * b->max_angular_velocity());
    Pose pose = e->owner_pose();
    Transform& t = b->transform();
    t.set_position(pose.position);
    t.set_rotation(pose.rotation);
    e->seen_stamp = t.change_stamp();
    for (size_t i = 0; i < e->members.size(); ++i) e->member_states[i].stamp = e->members[i]->transform().change_stamp();
    world_->mark_clean(*e);
  }
}

void PhysicsSystem::physics_step(double step) {
  sync();
  sync_joints();
  apply_forces(step);
  world_->bullet().stepSimulation(static_cast<btScalar>(step), 0, static_cast<btScalar>(step));
  write_back_bodies();
  report_triggers();
  report_collisions();
}

// Pairs with a trigger on one side. Level geometry (colliders without a rigid body) does not
// set triggers off; rigid bodies, character controllers and other triggers do.
void PhysicsSystem::report_triggers() {
  // The lists are kept from step to step, so a report allocates nothing once they have grown
  // (a report never starts inside another: hooks do not step physics).
  now_.clear();
  // The broadphase already knows what each volume's bounds meet: no world query per volume.
  world_->gather_volume_candidates();
  for (Entry* e : world_->trigger_entries()) {
    if (e->members.empty() || e->candidates.empty()) continue;
    struct Volume {
      Collider* trigger;
      const Entry* own_body;
    } v{e->members.front(), nullptr};
    // A volume carried by a body is one of its pieces, and pieces of one body never meet: a
    // monster's senses never report its own capsule.
    e->carried_by = v.trigger->attached_rigidbody();
    if (e->carried_by) v.own_body = e->carried_by->entry_;
    // Two pointers, small enough for the filter to hold without allocating.
    auto counts = [this, &v](const Collider& o) {
      return &o != v.trigger && o.entry_ && o.entry_->kind != EntryKind::fixed && o.entry_ != v.own_body &&
             world_->may_touch(*v.trigger, o);
    };
    contacts_.clear();
    world_->volume_contacts(*e, counts, contacts_);
    for (Collider* other : contacts_) {
      Collider* a = v.trigger->serial() < other->serial() ? v.trigger : other;
      Collider* b = a == v.trigger ? other : v.trigger;
      now_.push_back({key_of(*a, *b), a, b});
    }
  }
  auto by_key = [](const StepPair& x, const StepPair& y) { return x.key < y.key; };
  std::sort(now_.begin(), now_.end(), by_key);
  now_.erase(std::unique(now_.begin(), now_.end(), [](const StepPair& x, const StepPair& y) { return x.key == y.key; }),
             now_.end());
  auto is_now = [&](const PairKey& k) {
    return std::binary_search(now_.begin(), now_.end(), StepPair{k, nullptr, nullptr}, by_key);
  };
  exits_.clear();
  enters_.clear();
  stays_.clear();
  for (auto& [k, p] : trigger_pairs_)
    if (!is_now(k)) exits_.push_back(p);
  for (StepPair& p : now_) (trigger_pairs_.contains(p.key) ? stays_ : enters_).push_back(p);

  // Leaving first, so that a step from one volume into the next reads in order.
  for (Pair& p : exits_) {
    trigger_pairs_.erase(p.key);
    if (!p.a || !p.b) continue;
    listeners_.tell(*p.a, UsageHook::trigger_exit, [&](Component& c) { c.on_trigger_exit(*p.b); });
    listeners_.tell(*p.b, UsageHook::trigger_exit, [&](Component& c) { c.on_trigger_exit(*p.a); });
  }
  for (StepPair& p : enters_) {
    if (!p.a->in_world() || !p.b->in_world()) continue;
    trigger_pairs_[p.key] = Pair{p.key, p.a, p.b};
    tell_pair(p, UsageHook::trigger_enter, [&](Component& c, Collider& other) { c.on_trigger_enter(other); });
  }
  for (StepPair& p : stays_) {
    if (!p.a->in_world() || !p.b->in_world()) continue;
    tell_pair(p, UsageHook::trigger_stay, [&](Component& c, Collider& other) { c.on_trigger_stay(other); });
  }
}

// Each side of a pair hears of the other. A volume's carrier was found as it was tested this
// step, a body's collider is carried by its body; others are looked for.
template <class F>
void PhysicsSystem::tell_pair(const StepPair& p, UsageHook hook, F&& call) {
  auto tell_side = [&](Collider& c, Collider& other) {
    auto hear = [&](Component& comp) { call(comp, other); };
    // The other side's hooks may have switched this one off since the pair was found.
    EntryKind kind = c.entry_ ? c.entry_->kind : EntryKind::fixed;
    if (kind == EntryKind::trigger) listeners_.tell_carried(c, c.entry_->carried_by, hook, hear);
    else if (kind == EntryKind::body) listeners_.tell_carried(c, c.entry_->body, hook, hear);
    else listeners_.tell(c, hook, hear);
  };
  tell_side(*p.a, *p.b);
  tell_side(*p.b, *p.a);
}

void PhysicsSystem::report_collisions() {
  struct Touch {
    Ref<Collider> a, b;
    const Entry* ea = nullptr;
    const Entry* eb = nullptr;
    std::vector<ContactPoint> contacts;  // as seen from a
  };
  auto velocity_of = [&](const Entry& e) -> Vec3 {
    if (auto it = velocity_before_step_.find(&e); it != velocity_before_step_.end()) return it->second;
    if (e.kind == EntryKind::body) return hf_vec(e.rigid()->getLinearVelocity());
    if (e.kind == EntryKind::controller) return static_cast<CharacterController*>(e.members.front())->velocity();
    return Vec3(0);
  };

  std::map<PairKey, Touch> now;
  btDispatcher& dispatcher = *world_->bullet().getDispatcher();
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
    auto* e0 = static_cast<const Entry*>(m.getBody0()->getUserPointer());
    auto* e1 = static_cast<const Entry*>(m.getBody1()->getUserPointer());
    if (!e0 || !e1) continue;
    for (int j = 0; j < m.getNumContacts(); ++j) {
      const btManifoldPoint& pt = m.getContactPoint(j);
      Collider* c0 = e0->collider_at(pt.m_index0);
      Collider* c1 = e1->collider_at(pt.m_index1);
      if (!c0 || !c1) continue;
      bool swapped = c1->serial() < c0->serial();
      Touch& t = now[key_of(*c0, *c1)];
      if (!t.a) t = {swapped ? c1 : c0, swapped ? c0 : c1, swapped ? e1 : e0, swapped ? e0 : e1, {}};
      Vec3 point = (hf_vec(pt.getPositionWorldOnA()) + hf_vec(pt.getPositionWorldOnB())) * 0.5f;
      Vec3 normal = hf_vec(pt.m_normalWorldOnB);  // pushes body 0 away from body 1
      t.contacts.push_back({point, swapped ? -normal : normal, t.a.get(), t.b.get()});
    }
  }

  std::set<PairKey> keys;
  for (auto& [k, t] : now) keys.insert(k);
  std::vector<Touch*> fresh;
  for (auto& [k, t] : now)
    if (!touching_.contains(k)) fresh.push_back(&t);
  touching_ = std::move(keys);

  for (Touch* t : fresh) {
    if (!alive_in_world(t->a) || !alive_in_world(t->b)) continue;
    Collider& a = *t->a;
    Collider& b = *t->b;
    Vec3 relative = velocity_of(*t->ea) - velocity_of(*t->eb);
    Collision seen_by_a{&b, &b.object(), b.attached_rigidbody(), t->contacts, relative};
    Collision seen_by_b{&a, &a.object(), a.attached_rigidbody(), {}, -relative};
    for (const ContactPoint& p : t->contacts) seen_by_b.contacts.push_back({p.point, -p.normal, &b, &a});
    listeners_.tell(a, UsageHook::collision, [&](Component& c) { c.on_collision(seen_by_a); });
    if (t->b) listeners_.tell(b, UsageHook::collision, [&](Component& c) { c.on_collision(seen_by_b); });  // a may have let go of b
  }
}

// ---------------------------------------------------------------- queries

std::vector<Collider*> PhysicsSystem::inside(Vec3 point) const {
  btSphereShape speck(1e-4f);
  return world_->overlapping(speck, Pose{point}, [](const Collider&) { return true; });
}

namespace {

detail::ColliderFilter query_filter(LayerMask mask, QueryTriggers triggers,
                                    const std::vector<Collider*>& skip) {
  return [mask, triggers, &skip](const Collider& c) {
    return mask.has(c.object().layer()) && (triggers == QueryTriggers::hit || !c.is_trigger()) &&
           std::find(skip.begin(), skip.end(), &c) == skip.end();
  };
}

// Very long rays ("as far as the eye sees") are cut where floats still hold a position.
constexpr float kFarthest = 100000;

}  // namespace

std::optional<RayHit> PhysicsSystem::raycast(Vec3 origin, Vec3 direction, float max_distance,
                                             LayerMask mask, QueryTriggers triggers,
                                             const ColliderTest* accept) {
  if (!(max_distance > 0) || glm::length(direction) < 1e-8f) return std::nullopt;
  sync_for_query();
  float reach = std::min(max_distance, kFarthest);
  Vec3 d = glm::normalize(direction);
  // Colliders holding the origin are passed through; only those the ray meets are asked, so
  // a ray costs no overlap test of the whole world at its start.
  std::vector<Collider*> none;
  detail::ColliderFilter base = query_filter(mask, triggers, none);
  auto hit = world_->ray(origin, origin + d * reach, [&](const Collider& c) {
    return base(c) && (!accept || (*accept)(c));
  }, true);
  if (!hit) return std::nullopt;
  return RayHit{hit->collider, hit->point, hit->normal, hit->fraction * reach};
}

std::optional<RayHit> PhysicsSystem::spherecast(Vec3 origin, float radius, Vec3 direction,
                                                float max_distance, LayerMask mask,
                                                QueryTriggers triggers) {
  if (glm::length(direction) < 1e-8f || !(radius > 0)) return std::nullopt;
  sync_for_query();
  Vec3 d = glm::normalize(direction);
  btSphereShape ball(radius);
  std::vector<Collider*> none;
  // Starting against a blocker counts as blocked where we stand.
  auto blocked_here = [&](Collider* c) {
    Vec3 p = c->closest_point(origin);
    Vec3 away = origin - p;
    return RayHit{c, p, glm::length(away) > 1e-6f ? glm::normalize(away) : -d, 0};
  };
  if (!(max_distance > 0)) {
    // No way to go: only where it starts counts.
    std::vector<Collider*> skip = inside(origin);
    std::vector<Collider*> touching = world_->overlapping(ball, Pose{origin}, query_filter(mask, triggers, skip));
    if (touching.empty()) return std::nullopt;
    return blocked_here(touching.front());
  }
  float reach = std::min(max_distance, kFarthest);
  // The sweep tells what holds its start and what it overlaps there itself.
  auto hit = world_->sweep_out_of_start(ball, origin, origin + d * reach, query_filter(mask, triggers, none));
  if (!hit) return std::nullopt;
  if (hit->at_start) return blocked_here(hit->hit.collider);
  return RayHit{hit->hit.collider, hit->hit.point, hit->hit.normal, hit->hit.fraction * reach};
}

std::vector<Collider*> PhysicsSystem::overlap_sphere(Vec3 center, float radius, LayerMask mask,
                                                     QueryTriggers triggers) {
  if (!(radius > 0)) return {};
  sync_for_query();
  std::vector<Collider*> none;
  btSphereShape ball(radius);
  return world_->overlapping(ball, Pose{center}, query_filter(mask, triggers, none));
}

}  // namespace hf
