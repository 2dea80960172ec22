#pragma once
// Base of every collider component. A collider is in the physics world while it is enabled and
// its object is active in the hierarchy; it follows its object's Transform (world position,
// rotation and lossy scale). Without a rigid body above it, it is static level geometry or a
// trigger volume; under a rigid body it moves with that body.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/physics/collider_shape.h"

namespace hf {

class Rigidbody;
namespace detail {
struct Entry;
}

class Collider : public Component {
 public:
  Collider();

  bool is_trigger() const { return trigger_; }
  // What it is made of, for the sounds of walking on it ("wood", "stone", "earth", "metal");
  // empty says nothing.
  std::string surface;
  void set_trigger(bool trigger);
  // Whether the navigation bake walks on it: true marks ground (floors, stairs, terrain), false
  // an obstacle that is never walked on (walls, furniture tops, panes); left unset, the slope
  // of each of its faces decides. The physics itself ignores it.
  std::optional<bool> walkable;
  // The nearest enabled rigid body on this object or above it; none for a character controller.
  virtual Rigidbody* attached_rigidbody() const;
  // World-space axis-aligned bounds.
  Aabb bounds() const;
  // The point of the collider nearest to `p`; `p` itself when it is inside.
  Vec3 closest_point(Vec3 p) const;
  // The collider's pieces in its object's space, with the object's lossy scale applied.
  std::vector<ShapePiece> pieces() const;
  Pose pose() const;  // the object's world position and rotation

  bool in_world() const { return entry_ != nullptr; }
  // Creation order: the order of every result list (overlap queries, callbacks in one step).
  std::uint64_t serial() const { return serial_; }

  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

 protected:
  // Subclasses say what they are made of, for the given scale.
  virtual std::vector<ShapePiece> make_pieces(Vec3 scale) const = 0;
  // A run-time write to the shape (centre, size, radius...) rebuilds its physics shape.
  void shape_changed();
  const detail::Entry* world_entry() const { return entry_; }

  template <class T>
  static void describe_collider(Describe<T>& d) {
    d.field("isTrigger", &Collider::trigger_);
    d.field("walkable", &Collider::walkable);
    d.field("surface", &Collider::surface);
  }

 private:
  friend class PhysicsSystem;
  bool trigger_ = false;
  detail::Entry* entry_ = nullptr;
  std::uint64_t serial_;
};

}  // namespace hf
