#pragma once
// Ground as a height grid: the exact triangles a terrain is drawn with, not boxes that only
// follow its slope. Built by code (Terrain sets its grid); the object's scale stretches it.
#include "engine/physics/collider.h"

namespace hf {

class HeightfieldCollider final : public Collider {
 public:
  // `heights` (row by row along +z, each row along +x) are the ground's heights in the
  // object's space over `columns` x `rows` corners `spacing` apart, centred on the object.
  void set_grid(int columns, int rows, Vec2 spacing, std::vector<float> heights);

  static void describe(Describe<HeightfieldCollider>& d);

 protected:
  std::vector<ShapePiece> make_pieces(Vec3 scale) const override;

 private:
  int columns_ = 0, rows_ = 0;
  Vec2 spacing_{1, 1};
  std::vector<float> heights_;
};

}  // namespace hf
