#pragma once
// Static level geometry made of boxes, each with its own centre, size and rotation in the
// object's space: one collider for a room's walls, floor, steps and ramps. In scene files:
//   - type: MeshCollider
//     boxes:
//       - {center: [0, -0.5, 0], size: [10, 1, 10]}
//       - {center: [0, 0.5, 3], size: [4, 0.2, 3], rotation: [-20, 0, 0]}
// Scaling a rotated box by a non-uniform object scale keeps its own axes (it does not shear).
#include "engine/physics/collider.h"

namespace hf {

struct ColliderBox {
  Vec3 center{0, 0, 0};
  Vec3 size{1, 1, 1};
  Quat rotation{1, 0, 0, 0};
  static void describe(Describe<ColliderBox>& d);
};

class MeshCollider final : public Collider {
 public:
  const std::vector<ColliderBox>& boxes() const { return boxes_; }
  void set_boxes(std::vector<ColliderBox> boxes);

  static void describe(Describe<MeshCollider>& d);

 protected:
  std::vector<ShapePiece> make_pieces(Vec3 scale) const override;

 private:
  std::vector<ColliderBox> boxes_;
};

}  // namespace hf
