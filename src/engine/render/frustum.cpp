#include "engine/render/frustum.h"

namespace hf {

Frustum::Frustum(const Mat4& m) {
  // Rows of the matrix combined give the clip planes (Gribb and Hartmann).
  Mat4 t = glm::transpose(m);
  planes_ = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
}

bool Frustum::may_see(const Bounds& box) const {
  for (const Vec4& p : planes_) {
    // The box's corner farthest along the plane's normal.
    Vec3 far{p.x >= 0 ? box.max.x : box.min.x, p.y >= 0 ? box.max.y : box.min.y, p.z >= 0 ? box.max.z : box.min.z};
    if (glm::dot(Vec3(p), far) + p.w < 0) return false;
  }
  return true;
}

}  // namespace hf
