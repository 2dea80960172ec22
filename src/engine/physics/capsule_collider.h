/*
 * Keeps a capsule's measures private, so that changes from outside go through setters that also
 * announce the new shape.
 */
#pragma once
// A capsule: centre, radius, full height (caps included) and the axis it lies along.
#include "engine/physics/collider.h"

namespace hf {

// The values are used as numbers: make_pieces casts them to int for the axis, so renumbering them
// would turn existing capsules.
enum class CapsuleDirection { x_axis = 0, y_axis = 1, z_axis = 2 };

template <>
struct EnumNames<CapsuleDirection> {
  // A new direction needs its text name added here as well.
  static constexpr std::pair<CapsuleDirection, const char*> table[] = {
      {CapsuleDirection::x_axis, "X"}, {CapsuleDirection::y_axis, "Y"}, {CapsuleDirection::z_axis, "Z"}};
};

class CapsuleCollider final : public Collider {
 public:
  Vec3 center() const { return center_; }
  void set_center(Vec3 c);
  float radius() const { return radius_; }
  void set_radius(float r);
  float height() const { return height_; }
  void set_height(float h);
  CapsuleDirection direction() const { return direction_; }
  void set_direction(CapsuleDirection d);

  static void describe(Describe<CapsuleCollider>& d);

 protected:
  std::vector<ShapePiece> make_pieces(Vec3 scale) const override;

 private:
  Vec3 center_{0, 0, 0};
  float radius_ = 0.5f;
  // Caps included, so with the default radius of 0.5 the straight part is 2 - 2 * 0.5 = 1 long.
  float height_ = 2;
  CapsuleDirection direction_ = CapsuleDirection::y_axis;
};

}  // namespace hf
