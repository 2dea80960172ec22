/*
 * Keeps an object's pose local to its parent and works out world values on demand by walking up
 * the parent chain, so no world value is stored that could go stale. World setters convert into
 * the parent's space and end in the local setters. Each setter writes its fields first and then
 * calls changed(), which carries the news down the whole subtree. Re-parenting writes the fields
 * directly, so that it reports a single change.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace hf {

// Call this once the new values are stored, since watchers hear at once. An object's own watchers
// hear before those of its children, and the cost grows with the subtree.
void Transform::changed(TransformChange what) {
  ++stamp_;
  tell_watchers(what);
  // Children move with us.
  for (auto& ch : object().children()) ch->transform().changed(what);
}

// Leaves the stamp alone and does not descend. The loop runs over the live list, so a watcher must
// not call watch() or unwatch() on this transform from its callback.
void Transform::tell_watchers(TransformChange what) {
  for (TransformWatcher* w : watchers_) w->transform_changed(*this, what);
}

void Transform::watch(TransformWatcher& watcher) {
  if (std::find(watchers_.begin(), watchers_.end(), &watcher) == watchers_.end()) watchers_.push_back(&watcher);
}

void Transform::unwatch(TransformWatcher& watcher) { std::erase(watchers_, &watcher); }

void Transform::set_local_position(Vec3 p) {
  local_position_ = p;
  changed();
}
void Transform::set_local_rotation(Quat q) {
  local_rotation_ = normalised(q);
  changed();
}
void Transform::set_local_scale(Vec3 s) {
  local_scale_ = s;
  changed();
}
void Transform::set_local_pose(Vec3 position, Quat rotation, Vec3 scale) {
  local_position_ = position;
  local_rotation_ = normalised(rotation);
  local_scale_ = scale;
  changed();
}

// Scale applies first, then rotation, then translation. With scale 2, no rotation and position
// (1,0,0), the point (3,0,0) lands at (7,0,0).
Mat4 Transform::local_matrix() const {
  Mat4 m = glm::translate(Mat4(1), local_position_);
  m *= glm::mat4_cast(local_rotation_);
  return glm::scale(m, local_scale_);
}

Mat4 Transform::world_matrix() const {
  Mat4 m = local_matrix();
  for (Transform* p = parent(); p; p = p->parent()) m = p->local_matrix() * m;
  return m;
}

// An object's own rotation and scale do not affect where it stands, so the parent's matrix is
// enough.
Vec3 Transform::position() const {
  Transform* p = parent();
  return p ? p->transform_point(local_position_) : local_position_;
}

Quat Transform::rotation() const {
  Quat q = local_rotation_;
  for (Transform* p = parent(); p; p = p->parent()) q = p->local_rotation_ * q;
  return normalised(q);
}

// Multiplies axis by axis and ignores rotation, so it is exact only while no turned object sits
// below an unevenly scaled one.
Vec3 Transform::lossy_scale() const {
  Vec3 s = local_scale_;
  for (Transform* p = parent(); p; p = p->parent()) s *= p->local_scale_;
  return s;
}

void Transform::set_position(Vec3 p) {
  Transform* par = parent();
  set_local_position(par ? par->inverse_transform_point(p) : p);
}

void Transform::set_rotation(Quat q) {
  Transform* par = parent();
  // World rotation is parent * local, so the parent's inverse goes on the left.
  set_local_rotation(par ? glm::inverse(par->rotation()) * normalised(q) : q);
}

Vec3 Transform::forward() const { return rotation() * Vec3{0, 0, 1}; }
Vec3 Transform::right() const { return rotation() * Vec3{1, 0, 0}; }
Vec3 Transform::up() const { return rotation() * Vec3{0, 1, 0}; }

Vec3 Transform::transform_point(Vec3 local) const {
  return Vec3(world_matrix() * Vec4(local, 1));
}
Vec3 Transform::transform_direction(Vec3 local) const { return rotation() * local; }
Vec3 Transform::inverse_transform_point(Vec3 world) const {
  return Vec3(glm::inverse(world_matrix()) * Vec4(world, 1));
}
Vec3 Transform::inverse_transform_direction(Vec3 world) const {
  return glm::inverse(rotation()) * world;
}

void Transform::translate(Vec3 d, Space space) {
  // The step is turned but not scaled: a length of 1 moves the object 1 world unit, even under a
  // scaled parent.
  if (space == Space::self) d = rotation() * d;
  set_position(position() + d);
}

void Transform::rotate(Vec3 e, Space space) {
  Quat r = euler(e);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (space == Space::self)
    set_local_rotation(local_rotation_ * r);
  else
    set_rotation(r * rotation());
}

void Transform::rotate(Vec3 axis, float degrees, Space space) {
  Quat r = angle_axis(degrees, axis);
  if (space == Space::self)
    set_local_rotation(local_rotation_ * r);
  else
    set_rotation(r * rotation());
}

void Transform::rotate_around(Vec3 point, Vec3 axis, float degrees) {
  Quat r = angle_axis(degrees, axis);
  Vec3 pos = position();
  // Turns the offset from the point: 180 degrees about y around (1,0,0) takes (3,0,0) to (-1,0,0).
  set_position(point + r * (pos - point));
  set_rotation(r * rotation());
}

void Transform::look_at(Vec3 point, Vec3 up) {
  Vec3 d = point - position();
  // A target this close gives no usable direction, so the rotation stays as it is.
  if (glm::length(d) < 1e-6f) return;
  set_rotation(look_rotation(d, up));
}

Transform* Transform::parent() const {
  GameObject* p = object().parent();
  return p ? &p->transform() : nullptr;
}

int Transform::child_count() const { return static_cast<int>(object().children().size()); }

Transform* Transform::child(int i) const {
  auto& ch = object().children();
  if (i < 0 || i >= static_cast<int>(ch.size())) return nullptr;
  return &ch[i]->transform();
}

Transform* Transform::find(std::string_view name) const {
  GameObject* c = object().find_child(name);
  return c ? &c->transform() : nullptr;
}

int Transform::sibling_index() const {
  GameObject* p = object().parent();
  if (!p) {
    Scene* s = object().scene();
    return s ? s->root_index(object()) : 0;
  }
  auto& ch = p->children();
  for (size_t i = 0; i < ch.size(); ++i)
    if (ch[i].get() == &object()) return static_cast<int>(i);
  return 0;
}

void Transform::set_parent(Transform* new_parent, bool keep_world) {
  if (new_parent == parent()) return;
  // The walk starts at the new parent itself, so this also refuses parenting an object to itself.
  for (Transform* p = new_parent; p; p = p->parent())
    if (p == this) return;  // can't parent under our own subtree
  GameObject& self = object();
  Scene* scene = self.scene();
  // Must come before detach(), which hands over ownership: without a scene to take the object, it
  // would be destroyed on return.
  if (!new_parent && !scene) {
    log_error("'{}' is not in a scene and cannot become a root object", self.name());
    return;
  }
  // Read before detaching, because these values depend on the old parent chain.
  Vec3 pos = position();
  Quat rot = rotation();
  Vec3 scale = lossy_scale();
  bool was_active = self.active_in_hierarchy();
  std::unique_ptr<GameObject> owned = self.detach();
  if (new_parent) {
    GameObject& np = new_parent->object();
    np.attach_child(std::move(owned), np.children().size());
  } else {
    scene->add_root(std::move(owned));
  }
  if (keep_world) {
    Transform* p = parent();
    local_position_ = p ? p->inverse_transform_point(pos) : pos;
    local_rotation_ = p ? normalised(glm::inverse(p->rotation()) * rot) : rot;
    Vec3 ps = p ? p->lossy_scale() : Vec3{1, 1, 1};
    // World scale 6 under a parent scale of 2 gives local scale 3. An axis where the parent's
    // scale is 0 cannot be divided and keeps the world value.
    local_scale_ = Vec3{ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y,
                        ps.z != 0 ? scale.z / ps.z : scale.z};
  }
  changed(TransformChange::parent);
  self.propagate_activation(was_active);
}

}  // namespace hf
