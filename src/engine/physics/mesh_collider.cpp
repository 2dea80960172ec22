/*
 * Turns a list of authored boxes into collider shape pieces, one piece per box in list order; an
 * empty list gives none.
 */
#include "engine/physics/mesh_collider.h"

namespace hf {

void ColliderBox::describe(Describe<ColliderBox>& d) {
  d.field("center", &ColliderBox::center);
  d.field("size", &ColliderBox::size).min(0);
  d.field("rotation", &ColliderBox::rotation);
}

void MeshCollider::set_boxes(std::vector<ColliderBox> boxes) {
  boxes_ = std::move(boxes);
  shape_changed();
}

std::vector<ShapePiece> MeshCollider::make_pieces(Vec3 scale) const {
  std::vector<ShapePiece> out;
  for (const ColliderBox& b : boxes_) {
    ShapePiece box;
    box.center = b.center * scale;
    box.rotation = b.rotation;
    // The absolute value keeps extents positive under a mirroring scale: size 10 at scale -2 gives
    // a half extent of 10.
    box.half_extents = glm::abs(b.size * scale) * 0.5f;
    out.push_back(box);
  }
  return out;
}

void MeshCollider::describe(Describe<MeshCollider>& d) {
  d.field("boxes", &MeshCollider::boxes_);
  describe_collider(d);
}

HF_COMPONENT(MeshCollider, "MeshCollider")

}  // namespace hf
