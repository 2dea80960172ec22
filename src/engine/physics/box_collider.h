#pragma once
// A box: centre and size in the object's own space.
#include "engine/physics/collider.h"

namespace hf {

class BoxCollider final : public Collider {
 public:
  Vec3 center() const { return center_; }
  void set_center(Vec3 c);
  Vec3 size() const { return size_; }
  void set_size(Vec3 s);

  static void describe(Describe<BoxCollider>& d);

 protected:
  std::vector<ShapePiece> make_pieces(Vec3 scale) const override;

 private:
  Vec3 center_{0, 0, 0};
  Vec3 size_{1, 1, 1};
};

}  // namespace hf
