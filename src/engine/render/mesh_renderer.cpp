/*
 * Picks the mesh to draw, the asset before the shape, and finds its world box by transforming the
 * local box's corners.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/transform.h"

namespace hf {

std::shared_ptr<const Mesh> MeshRenderer::drawn_mesh() const {
  if (mesh.asset) return mesh.asset;
  return shape_mesh(shape);
}

Bounds MeshRenderer::world_bounds() const {
  Bounds local = drawn_mesh()->bounds;
  Mat4 m = transform().world_matrix();
  Bounds out{Vec3(m * Vec4{local.min, 1}), Vec3(m * Vec4{local.min, 1})};
  for (int i = 1; i < 8; ++i) {
    // Each bit of i picks max on one axis: 5 is max x, min y, max z. Corner 0 already seeded the
    // box.
    Vec3 corner{i & 1 ? local.max.x : local.min.x, i & 2 ? local.max.y : local.min.y,
                i & 4 ? local.max.z : local.min.z};
    Vec3 w = Vec3(m * Vec4{corner, 1});
    out.min = glm::min(out.min, w);
    out.max = glm::max(out.max, w);
  }
  return out;
}

HF_COMPONENT(MeshRenderer, "MeshRenderer")
HF_COMPONENT(SkinnedMeshRenderer, "SkinnedMeshRenderer")

}  // namespace hf
