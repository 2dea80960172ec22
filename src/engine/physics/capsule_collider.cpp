/*
 * Passes the capsule's measures to capsule_piece together with the scale; the setters store the
 * new value before calling shape_changed(), so a rebuild started there sees it.
 */
#include "engine/physics/capsule_collider.h"

namespace hf {

void CapsuleCollider::set_center(Vec3 c) {
  center_ = c;
  shape_changed();
}

void CapsuleCollider::set_radius(float r) {
  radius_ = r;
  shape_changed();
}

void CapsuleCollider::set_height(float h) {
  height_ = h;
  shape_changed();
}

void CapsuleCollider::set_direction(CapsuleDirection d) {
  direction_ = d;
  shape_changed();
}

std::vector<ShapePiece> CapsuleCollider::make_pieces(Vec3 scale) const {
  // The direction goes over as a plain axis number, so z_axis arrives as 2.
  return {capsule_piece(center_, radius_, height_, static_cast<int>(direction_), scale)};
}

void CapsuleCollider::describe(Describe<CapsuleCollider>& d) {
  d.field("center", &CapsuleCollider::center_);
  // Zero is refused for the radius but accepted for the height.
  d.field("radius", &CapsuleCollider::radius_).above(0);
  d.field("height", &CapsuleCollider::height_).min(0);
  d.field("direction", &CapsuleCollider::direction_);
  describe_collider(d);
}

HF_COMPONENT(CapsuleCollider, "CapsuleCollider")

}  // namespace hf
