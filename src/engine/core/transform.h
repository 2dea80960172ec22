#pragma once
// Position, rotation and scale of an object, local to its parent. Every object has one.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/maths.h"

namespace hf {

enum class Space { self, world };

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

  // Objects that must know when a transform is set outright (the character controller
  // teleports) listen here. Called with the transform whose world pose was assigned.
  using MoveListener = std::function<void(Transform&)>;
  void set_move_listener(MoveListener listener) { move_listener_ = std::move(listener); }
  // A counter bumped by every change of this transform or an ancestor's (physics polls it).
  unsigned long version() const;

 private:
  void changed();
  Vec3 local_position_{0, 0, 0};
  Quat local_rotation_{1, 0, 0, 0};
  Vec3 local_scale_{1, 1, 1};
  unsigned long version_ = 0;
  MoveListener move_listener_;
};

}  // namespace hf
