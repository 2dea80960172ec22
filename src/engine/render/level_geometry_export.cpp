// The render module's share of a level's static geometry: the triangles every active mesh
// renderer draws, in world space, each wound so that the plain cross product of its edges
// points along the normals its corners carry (out of the solid).
#include "engine/core/game_object.h"
#include "engine/core/level_geometry.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"

namespace hf {
namespace {

void export_renderers(Scene& scene, std::vector<LevelGeometry>& out) {
  scene.for_each_object([&](GameObject& o) {
    if (!o.active_in_hierarchy()) return;
    for (MeshRenderer* r : o.get_components<MeshRenderer>()) {
      auto mesh = r->enabled() ? r->drawn_mesh() : nullptr;
      if (!mesh || mesh->indices.empty()) continue;
      Mat4 m = o.transform().world_matrix();
      Mat4 normals = glm::transpose(glm::inverse(m));
      LevelGeometry g;
      g.source = LevelGeometry::Source::renderer;
      g.object = &o;
      for (const Vertex& v : mesh->vertices) g.vertices.push_back(Vec3(m * Vec4(v.position, 1)));
      for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
        std::uint32_t a = mesh->indices[i], b = mesh->indices[i + 1], c = mesh->indices[i + 2];
        Vec3 n = Vec3(normals * Vec4(mesh->vertices[a].normal + mesh->vertices[b].normal +
                                         mesh->vertices[c].normal, 0));
        Vec3 face = glm::cross(g.vertices[b] - g.vertices[a], g.vertices[c] - g.vertices[a]);
        if (glm::dot(face, n) < 0) std::swap(b, c);
        g.indices.insert(g.indices.end(), {a, b, c});
      }
      out.push_back(std::move(g));
    }
  });
}

const bool registered = register_level_geometry_exporter(export_renderers);

}  // namespace
}  // namespace hf
