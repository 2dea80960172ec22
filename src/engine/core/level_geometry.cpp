#include "engine/core/level_geometry.h"

namespace hf {

namespace {
std::vector<LevelGeometryExporter>& exporters() {
  static std::vector<LevelGeometryExporter> list;
  return list;
}
}  // namespace

bool register_level_geometry_exporter(LevelGeometryExporter exporter) {
  exporters().push_back(std::move(exporter));
  return true;
}

std::vector<LevelGeometry> export_level_geometry(Scene& scene) {
  std::vector<LevelGeometry> out;
  for (auto& e : exporters()) e(scene, out);
  return out;
}

void append_box_triangles(LevelGeometry& into, Vec3 center, Quat rotation, Vec3 half) {
  auto base = static_cast<std::uint32_t>(into.vertices.size());
  for (int i = 0; i < 8; ++i) {
    Vec3 corner{(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z};
    into.vertices.push_back(center + rotation * corner);
  }
  // Each face as two triangles of corner indices; the winding is fixed below against the
  // face's outward normal, so whichever handedness a reader assumes, cross(b - a, c - a)
  // points out of the box.
  static constexpr int faces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1},
                                      {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
  for (const auto& f : faces) {
    Vec3 face_center{0, 0, 0};
    for (int k : f) face_center += into.vertices[base + k];
    Vec3 outward = face_center * 0.25f - center;
    for (int t = 0; t < 2; ++t) {
      std::uint32_t a = base + f[0], b = base + f[1 + t], c = base + f[2 + t];
      Vec3 n = glm::cross(into.vertices[b] - into.vertices[a], into.vertices[c] - into.vertices[a]);
      if (glm::dot(n, outward) < 0) std::swap(b, c);
      into.indices.insert(into.indices.end(), {a, b, c});
    }
  }
}

}  // namespace hf
