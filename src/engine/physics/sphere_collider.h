#pragma once
// A sphere: centre in the object's own space and radius, scaled by the largest axis scale.
#include "engine/physics/collider.h"

namespace hf {

class SphereCollider final : public Collider {
 public:
  Vec3 center() const { return center_; }
  void set_center(Vec3 c);
  float radius() const { return radius_; }
  void set_radius(float r);

  static void describe(Describe<SphereCollider>& d);

 protected:
  std::vector<ShapePiece> make_pieces(Vec3 scale) const override;

 private:
  Vec3 center_{0, 0, 0};
  float radius_ = 0.5f;
};

}  // namespace hf
