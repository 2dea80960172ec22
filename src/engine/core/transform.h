#pragma once
// Position, rotation and scale of an object, local to its parent. Every object has one.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/maths.h"

namespace hf {

enum class Space { self, world };

class Transform;

// What changed about where an object stands: its world pose (its own or an ancestor's), its
// place in the hierarchy (it or an ancestor was re-parented, which moves it as well), or its
// layer.
enum class TransformChange { pose, parent, layer };

// Hears at once of every such change. Physics keeps the set of entries to re-place this way,
// so that a query need not look at every collider. A watcher only takes note: it must not
// change the scene from here.
class TransformWatcher {
 public:
  virtual void transform_changed(Transform& t, TransformChange what) = 0;

 protected:
  ~TransformWatcher() = default;
};

class Transform final : public Component {
 public:
  Vec3 local_position() const { return local_position_; }
  Quat local_rotation() const { return local_rotation_; }
  Vec3 local_scale() const { return local_scale_; }
  void set_local_position(Vec3 p);
  void set_local_rotation(Quat q);  // normalised on assignment
  void set_local_scale(Vec3 s);
  // All three at once: one change for the transform and its children (animation poses).
  void set_local_pose(Vec3 position, Quat rotation, Vec3 scale);
  Vec3 local_euler_angles() const { return euler_angles(local_rotation_); }
  void set_local_euler_angles(Vec3 degrees) { set_local_rotation(euler(degrees)); }

  Vec3 position() const;
  Quat rotation() const;
  Vec3 lossy_scale() const;
  void set_position(Vec3 p);
  void set_rotation(Quat q);
  Vec3 euler_angles_world() const { return euler_angles(rotation()); }
  void set_euler_angles(Vec3 degrees) { set_rotation(euler(degrees)); }

  Vec3 forward() const;
  Vec3 right() const;
  Vec3 up() const;

  Mat4 local_matrix() const;
  Mat4 world_matrix() const;
  Vec3 transform_point(Vec3 local) const;
  Vec3 transform_direction(Vec3 local) const;  // rotation only
  Vec3 inverse_transform_point(Vec3 world) const;
  Vec3 inverse_transform_direction(Vec3 world) const;

  void translate(Vec3 delta, Space space = Space::self);
  void rotate(Vec3 euler_degrees, Space space = Space::self);
  void rotate(Vec3 axis, float degrees, Space space = Space::self);
  void rotate_around(Vec3 point, Vec3 axis, float degrees);
  void look_at(Vec3 point, Vec3 up = {0, 1, 0});
  void look_at(const Transform& target, Vec3 up = {0, 1, 0}) { look_at(target.position(), up); }

  // Re-parents the object; nullptr moves it to the scene root. keep_world keeps its pose.
  void set_parent(Transform* parent, bool keep_world = true);
  Transform* parent() const;
  int child_count() const;
  Transform* child(int index) const;
  Transform* find(std::string_view name) const;  // a direct child by name
  int sibling_index() const;

  // Takes a value this transform has not had before at every change of its world pose: its
  // own, an ancestor's (they reach every descendant), or a re-parent. Two readings that agree
  // mean that nothing has moved in between.
  std::uint64_t change_stamp() const { return stamp_; }
  // A watcher is told of this transform's changes until it stops watching; it must stop
  // before it goes away. Watching twice counts once.
  void watch(TransformWatcher& watcher);
  void unwatch(TransformWatcher& watcher);

 private:
  friend class GameObject;  // tells the watchers of a layer change
  void changed(TransformChange what = TransformChange::pose);
  void tell_watchers(TransformChange what);
  Vec3 local_position_{0, 0, 0};
  Quat local_rotation_{1, 0, 0, 0};
  Vec3 local_scale_{1, 1, 1};
  std::uint64_t stamp_ = 0;
  std::vector<TransformWatcher*> watchers_;
};

}  // namespace hf
