/*
 * Derives a mesh's bounds, shared facing and triangle winding from its vertices, so normals must
 * be final before either method runs.
 */
#include "engine/render/mesh.h"

#include <algorithm>

namespace hf {

void Mesh::compute_bounds() {
  if (vertices.empty()) {
    bounds = {};
    facing = {0, 0, 0};
    return;
  }
  bounds.min = bounds.max = vertices.front().position;
  facing = vertices.front().normal;
  for (const Vertex& v : vertices) {
    bounds.min = glm::min(bounds.min, v.position);
    bounds.max = glm::max(bounds.max, v.position);
    // Stays zero once cleared: a dot with the zero vector is 0, below 0.999.
    if (glm::dot(v.normal, facing) < 0.999f) facing = {0, 0, 0};
  }
  if (glm::length(facing) > 0) facing = glm::normalize(facing);
}

void Mesh::orient_triangles() {
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vertex& a = vertices[indices[i]];
    const Vertex& b = vertices[indices[i + 1]];
    const Vertex& c = vertices[indices[i + 2]];
    Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    // Front faces end with the cross product pointing against the corner normals.
    if (glm::dot(face, a.normal + b.normal + c.normal) > 0) std::swap(indices[i + 1], indices[i + 2]);
  }
}

}  // namespace hf
