#pragma once
// The six planes of a camera's view, for culling what it cannot see by bounds.
#include <array>

#include "engine/core/maths.h"
#include "engine/render/mesh.h"

namespace hf {

class Frustum {
 public:
  explicit Frustum(const Mat4& view_projection);
  // False only when the box is wholly outside one of the planes.
  bool may_see(const Bounds& box) const;

 private:
  std::array<Vec4, 6> planes_;  // xyz inward normal, w offset
};

}  // namespace hf
