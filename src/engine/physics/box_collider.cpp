/*
 * Turns a box's centre and size into one scaled piece; the setters store the new value before
 * calling shape_changed().
 */
#include "engine/physics/box_collider.h"

namespace hf {

void BoxCollider::set_center(Vec3 c) {
  center_ = c;
  shape_changed();
}

void BoxCollider::set_size(Vec3 s) {
  size_ = s;
  shape_changed();
}

std::vector<ShapePiece> BoxCollider::make_pieces(Vec3 scale) const {
  ShapePiece box;
  box.center = center_ * scale;
  // abs keeps the extents from going negative under a mirroring scale: size 2 at scale -3 gives 3.
  box.half_extents = glm::abs(size_ * scale) * 0.5f;
  return {box};
}

void BoxCollider::describe(Describe<BoxCollider>& d) {
  d.field("center", &BoxCollider::center_);
  d.field("size", &BoxCollider::size_).min(0);
  describe_collider(d);
}

HF_COMPONENT(BoxCollider, "BoxCollider")

}  // namespace hf
