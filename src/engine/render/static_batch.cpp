/*
 * On start, gathers the drawable renderers below its object, sorts them by a text key of their
 * look plus a grid cell, and bakes every group of two or more into one mesh in this object's own
 * space. Each source renderer is switched off once its triangles are copied, so the merged mesh
 * keeps the poses the parts had at that moment. The new objects are made after the gathering, so a
 * batch is never gathered into another.
 */
#include "engine/render/static_batch.h"

#include <cmath>
#include <fmt/format.h>
#include <map>
#include <tuple>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"

namespace hf {

namespace {

bool g_enabled = true;

// What decides a surface's look, as one comparable text: two renderers with the same key
// draw the same way.
std::string look_of(const MeshRenderer& r) {
  const Material& m = r.material;
  std::string key = fmt::format("{}|{}|{}|{}|{}|{}", m.shader().name(), r.object().layer(), r.cast_shadows,
                                int(m.projection), m.tile_size, m.roughness());
  for (auto& [name, c] : m.colors()) key += fmt::format("|{}={},{},{},{}", name, c.r, c.g, c.b, c.a);
  for (auto& [name, f] : m.floats()) key += fmt::format("|{}={}", name, f);
  // Textures are compared by address: the same picture held in two Texture objects gives two keys
  // and so two batches.
  for (auto& [name, t] : m.textures())
    key += fmt::format("|{}={}:{},{},{},{}", name, static_cast<const void*>(t.texture.get()), t.scale.x, t.scale.y,
                       t.offset.x, t.offset.y);
  return key;
}

// The same face projection the lit shader makes for `box` materials, in the object's scaled
// space: baked into coordinates, it survives the merge.
Vec2 box_projected(Vec3 p, Vec3 n, float tile) {
  // The normal's largest axis picks the plane, y winning ties. A floor point (2, 0, 3) with normal
  // (0, 1, 0) and tile 2 gets (1, 1.5).
  Vec3 a = glm::abs(n);
  Vec2 uv;
  if (a.y >= a.x && a.y >= a.z) uv = {p.x, p.z};
  else if (a.x >= a.z) uv = {n.x > 0 ? -p.z : p.z, p.y};
  else uv = {n.z > 0 ? p.x : -p.x, p.y};
  return uv / tile;
}

void collect(GameObject& o, std::vector<MeshRenderer*>& out) {
  // An inactive object ends the walk here, so its children are left out even if active themselves.
  if (!o.active_self()) return;
  for (MeshRenderer* r : o.get_components<MeshRenderer>())
    if (r->enabled() && !r->material.shader().transparent() && !dynamic_cast<SkinnedMeshRenderer*>(r)) out.push_back(r);
  for (const auto& child : o.children()) collect(*child, out);
}

}  // namespace

void StaticBatch::set_enabled_for_run(bool on) { g_enabled = on; }

void StaticBatch::on_start() {
  if (!g_enabled) return;
  std::vector<MeshRenderer*> renderers;
  collect(object(), renderers);
  Mat4 to_root = glm::inverse(transform().world_matrix());
  std::map<std::tuple<std::string, int, int, int>, std::vector<MeshRenderer*>> groups;
  for (MeshRenderer* r : renderers) {
    // Cells are in world space. floor keeps the cells either side of zero apart: with 8 m cells, x
    // = -3 gives -0.375 and cell -1, where a plain int cast would give 0.
    Vec3 c = r->world_bounds().centre() / std::max(cell_size, 0.5f);
    groups[{look_of(*r), int(std::floor(c.x)), int(std::floor(c.y)), int(std::floor(c.z))}].push_back(r);
  }
  Engine& engine = Engine::current();
  for (auto& [key, members] : groups) {
    if (members.size() < 2) continue;
    auto mesh = std::make_shared<Mesh>();
    Material material = members.front()->material;
    bool baked_box = material.projection == TextureProjection::box;
    for (MeshRenderer* r : members) {
      const Mesh& src = *r->drawn_mesh();
      Mat4 world = r->transform().world_matrix();
      Mat4 m = to_root * world;
      // The inverse transpose keeps normals square to their faces under uneven scale.
      glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(m)));
      Vec3 scale = r->transform().lossy_scale();
      auto base = std::uint32_t(mesh->vertices.size());
      for (const Vertex& v : src.vertices) {
        Vertex w{Vec3(m * Vec4{v.position, 1}), glm::normalize(normals * v.normal), v.uv};
        // Uses the part's own position and scale, not the merged ones, as the tiling must follow
        // each part's own axes.
        if (baked_box) w.uv = box_projected(v.position * scale, v.normal, material.tile_size);
        mesh->vertices.push_back(w);
      }
      // A mirroring scale turned the triangles inside out: turn them back.
      bool mirrored = glm::determinant(glm::mat3(world)) < 0;
      // Indices shift by the vertices already merged: after a 24-vertex part, index 0 becomes 24.
      // A trailing incomplete triangle is dropped.
      for (size_t i = 0; i + 2 < src.indices.size(); i += 3) {
        mesh->indices.push_back(base + src.indices[i]);
        mesh->indices.push_back(base + src.indices[i + (mirrored ? 2 : 1)]);
        mesh->indices.push_back(base + src.indices[i + (mirrored ? 1 : 2)]);
      }
      r->set_enabled(false);
    }
    // The projection is now in the coordinates, so the shader must not project again.
    if (baked_box) material.projection = TextureProjection::uv;
    mesh->name = fmt::format("batch {} of {}", batches_, members.size());
    mesh->compute_bounds();
    GameObject& o = engine.create_object(fmt::format("Batch {}", batches_++), &object());
    // The vertices are already in the parent's space, so the child needs an identity pose.
    o.transform().set_local_pose({0, 0, 0}, Quat{1, 0, 0, 0}, {1, 1, 1});
    o.set_layer(members.front()->object().layer());
    auto& batch = o.add_component<MeshRenderer>();
    batch.material = std::move(material);
    batch.cast_shadows = members.front()->cast_shadows;
    batch.mesh.asset = std::move(mesh);
  }
}

void StaticBatch::describe(Describe<StaticBatch>& d) { d.field("cell_size", &StaticBatch::cell_size).above(0); }

HF_COMPONENT(StaticBatch, "StaticBatch")

}  // namespace hf
