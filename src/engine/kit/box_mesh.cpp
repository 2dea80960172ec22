/*
 * Appends boxes, single box faces and triangular prisms to a mesh, in world or local units as the
 * caller gives them. Each face gets vertices of its own, so edges stay sharp and texture
 * coordinates start afresh in metres. The append functions do not settle winding or bounds, so
 * finish_mesh has to run after the last of them.
 */
#include "engine/kit/box_mesh.h"

#include <glm/gtc/matrix_transform.hpp>
#include <initializer_list>
#include <vector>

namespace hf {

void append_box(Mesh& mesh, const Mat4& transform) {
  // The inverse transpose keeps normals square to their faces under uneven scaling; it needs a
  // transform that can be inverted.
  glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  for (int axis = 0; axis < 3; ++axis)
    for (float side : {-0.5f, 0.5f}) {
      Vec3 n{0, 0, 0}, u{0, 0, 0}, v{0, 0, 0};
      n[axis] = side;
      u[(axis + 1) % 3] = 0.5f;
      v[(axis + 2) % 3] = 0.5f;
      Vec3 wu = Vec3(transform * Vec4{u, 0}), wv = Vec3(transform * Vec4{v, 0});
      Vec3 normal = glm::normalize(normal_matrix * n);
      // wu and wv are half edges: a 4 m edge gives length 2, doubled to 4.
      float su = glm::length(wu) * 2, sv = glm::length(wv) * 2;  // the face's size in metres
      auto base = static_cast<std::uint32_t>(mesh.vertices.size());
      Vec3 corners[4] = {n - u - v, n + u - v, n + u + v, n - u + v};
      Vec2 uvs[4] = {{0, 0}, {su, 0}, {su, sv}, {0, sv}};
      for (int i = 0; i < 4; ++i) mesh.vertices.push_back({Vec3(transform * Vec4{corners[i], 1}), normal, uvs[i]});
      // The same order serves both sides of an axis, so the negative side winds inwards until
      // finish_mesh turns it.
      for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(base + i);
    }
}

void append_box(Mesh& mesh, Vec3 min, Vec3 max) {
  // The lower limit keeps a flat box's matrix invertible: zero height becomes 0.0001.
  Mat4 m = glm::translate(Mat4(1), (min + max) * 0.5f) * glm::scale(Mat4(1), glm::max(max - min, Vec3(1e-4f)));
  append_box(mesh, m);
}

void append_box_face(Mesh& mesh, Vec3 min, Vec3 max, Vec3 normal) {
  Mesh box;
  append_box(box, min, max);
  for (size_t q = 0; q + 3 < box.vertices.size(); q += 4) {
    // Wants a unit normal; one that matches no face adds nothing.
    if (glm::dot(box.vertices[q].normal, normal) < 0.999f) continue;
    auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (size_t i = 0; i < 4; ++i) mesh.vertices.push_back(box.vertices[q + i]);
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(base + i);
  }
}

void append_prism(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 depth) {
  // A point inside the prism, so it tells outward from inward for every face, whichever way a, b,
  // c run.
  Vec3 middle = (a + b + c) / 3.f + depth * 0.5f;
  // Coordinates in metres on each face: along its first edge and across it. Normals look
  // away from the middle; finish_mesh turns the triangles to match.
  auto face = [&](std::initializer_list<Vec3> corners) {
    std::vector<Vec3> p(corners);
    Vec3 u = glm::normalize(p[1] - p[0]);
    Vec3 normal = glm::normalize(glm::cross(p[1] - p[0], p.back() - p[0]));
    if (glm::dot(normal, p[0] - middle) < 0) normal = -normal;
    Vec3 v = glm::cross(normal, u);
    auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (Vec3 q : p) mesh.vertices.push_back({q, normal, {glm::dot(q - p[0], u), glm::dot(q - p[0], v)}});
    for (std::uint32_t i = 1; i + 1 < p.size(); ++i)
      for (std::uint32_t k : {0u, i, i + 1}) mesh.indices.push_back(base + k);
  };
  Vec3 a2 = a + depth, b2 = b + depth, c2 = c + depth;
  face({a, b, c});
  face({a2, c2, b2});
  face({a, a2, b2, b});
  face({b, b2, c2, c});
  face({c, c2, a2, a});
}

void finish_mesh(Mesh& mesh) {
  mesh.orient_triangles();
  mesh.compute_bounds();
}

}  // namespace hf
