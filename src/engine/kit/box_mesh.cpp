#include "engine/kit/box_mesh.h"

#include <glm/gtc/matrix_transform.hpp>

namespace hf {

void append_box(Mesh& mesh, const Mat4& transform) {
  glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  for (int axis = 0; axis < 3; ++axis)
    for (float side : {-0.5f, 0.5f}) {
      Vec3 n{0, 0, 0}, u{0, 0, 0}, v{0, 0, 0};
      n[axis] = side;
      u[(axis + 1) % 3] = 0.5f;
      v[(axis + 2) % 3] = 0.5f;
      Vec3 wu = Vec3(transform * Vec4{u, 0}), wv = Vec3(transform * Vec4{v, 0});
      Vec3 normal = glm::normalize(normal_matrix * n);
      float su = glm::length(wu) * 2, sv = glm::length(wv) * 2;  // the face's size in metres
      auto base = static_cast<std::uint32_t>(mesh.vertices.size());
      Vec3 corners[4] = {n - u - v, n + u - v, n + u + v, n - u + v};
      Vec2 uvs[4] = {{0, 0}, {su, 0}, {su, sv}, {0, sv}};
      for (int i = 0; i < 4; ++i) mesh.vertices.push_back({Vec3(transform * Vec4{corners[i], 1}), normal, uvs[i]});
      for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(base + i);
    }
}

void append_box(Mesh& mesh, Vec3 min, Vec3 max) {
  Mat4 m = glm::translate(Mat4(1), (min + max) * 0.5f) * glm::scale(Mat4(1), glm::max(max - min, Vec3(1e-4f)));
  append_box(mesh, m);
}

void append_box_face(Mesh& mesh, Vec3 min, Vec3 max, Vec3 normal) {
  Mesh box;
  append_box(box, min, max);
  for (size_t q = 0; q + 3 < box.vertices.size(); q += 4) {
    if (glm::dot(box.vertices[q].normal, normal) < 0.999f) continue;
    auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (size_t i = 0; i < 4; ++i) mesh.vertices.push_back(box.vertices[q + i]);
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(base + i);
  }
}

void finish_mesh(Mesh& mesh) {
  mesh.orient_triangles();
  mesh.compute_bounds();
}

}  // namespace hf
