/*
 * Turns a centre and radius into one sphere piece, and reports changes to either through
 * shape_changed().
 */
#include "engine/physics/sphere_collider.h"

namespace hf {

void SphereCollider::set_center(Vec3 c) {
  center_ = c;
  shape_changed();
}

void SphereCollider::set_radius(float r) {
  radius_ = r;
  shape_changed();
}

std::vector<ShapePiece> SphereCollider::make_pieces(Vec3 scale) const {
  // The sign is dropped for the radius only: scale (1, -3, 2) turns radius 0.5 into 1.5, while the
  // centre is mirrored in y.
  Vec3 s = glm::abs(scale);
  ShapePiece ball;
  ball.kind = ShapePiece::Kind::sphere;
  ball.center = center_ * scale;
  ball.radius = std::abs(radius_) * std::max({s.x, s.y, s.z});
  return {ball};
}

void SphereCollider::describe(Describe<SphereCollider>& d) {
  d.field("center", &SphereCollider::center_);
  d.field("radius", &SphereCollider::radius_).above(0);
  describe_collider(d);
}

HF_COMPONENT(SphereCollider, "SphereCollider")

}  // namespace hf
