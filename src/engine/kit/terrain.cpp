/*
 * Turns a height map, mud paths and flattened rectangles into ground to see and to walk on.
 * height_at and mud_at work straight from the fields, and on_create samples them over a grid into
 * at most two meshes and one collider. Drawn corners and collider heights both come from
 * height_at, which keeps the two surfaces together. Fields changed after the build alter what the
 * two queries answer, but not the built objects.
 */
#include "engine/kit/terrain.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/heightfield_collider.h"
#include "engine/render/mesh_renderer.h"

namespace hf {

namespace {

constexpr float kFlattenBlend = 2;
constexpr float kFlattenDepth = 0.15f;  // under 0, so a floor laid at 0 never fights the ground

float distance_to_segment(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a;
  // Clamping keeps the nearest point between the ends, and the floor under the divisor lets a
  // segment of no length act as a point.
  float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.f, 1.f);
  return glm::distance(p, a + ab * t);
}

// The map's channel at a point of the patch, bilinear; the map covers the patch once.
float sample(const Image& image, Vec2 uv, int channel) {
  if (image.empty()) return 0;
  // Scaling by one less than the picture's size puts 0 and 1 exactly on the first and last pixels.
  // The neighbours x1 and y1 are held inside the picture for the same reason.
  float x = std::clamp(uv.x, 0.f, 1.f) * float(image.width - 1), y = std::clamp(uv.y, 0.f, 1.f) * float(image.height - 1);
  int x0 = int(x), y0 = int(y), x1 = std::min(x0 + 1, image.width - 1), y1 = std::min(y0 + 1, image.height - 1);
  auto at = [&](int px, int py) { return float(image.rgba[(size_t(py) * size_t(image.width) + size_t(px)) * 4 + size_t(channel)]) / 255.f; };
  float fx = x - float(x0), fy = y - float(y0);
  return glm::mix(glm::mix(at(x0, y0), at(x1, y0), fx), glm::mix(at(x0, y1), at(x1, y1), fx), fy);
}

}  // namespace

float Terrain::height_at(Vec2 p) const {
  Vec2 uv = p / size + 0.5f;
  // The v axis is flipped because the picture's first row lies along +z. With no map the ground
  // starts from 0.
  float h = height_map ? sample(height_map->image(), {uv.x, 1 - uv.y}, 0) * height : 0.f;
  for (const Vec4& r : flatten) {
    // Both distances are 0 inside the rectangle, so the blend below gives exactly -kFlattenDepth
    // there. One metre outside, a height of 1 becomes halfway between -0.15 and 1, or 0.425. Each
    // rectangle scales the height above -0.15, so their order doesn't matter.
    float dx = std::max({r.x - p.x, 0.f, p.x - r.z}), dz = std::max({r.y - p.y, 0.f, p.y - r.w});
    h = glm::mix(-kFlattenDepth, h, std::clamp(std::sqrt(dx * dx + dz * dz) / kFlattenBlend, 0.f, 1.f));
  }
  return h;
}

float Terrain::mud_at(Vec2 p) const {
  Vec2 uv = p / size + 0.5f;
  float m = height_map ? sample(height_map->image(), {uv.x, 1 - uv.y}, 1) : 0.f;
  // Paths only add mud to what the map gives, with a hard edge at half the width: 1.6 reaches 0.8
  // m either side of the line. A path of one point adds nothing.
  for (const auto& path : mud_paths)
    for (size_t i = 0; i + 1 < path.size(); ++i)
      m = std::max(m, distance_to_segment(p, path[i], path[i + 1]) < path_width / 2 ? 1.f : 0.f);
  return m;
}

void Terrain::on_create() {
  // An existing "Built" child stops a second build, so it has to be gone before the ground can be
  // made anew.
  for (const auto& child : object().children())
    if (child->name() == "Built") return;
  Engine& engine = Engine::current();
  GameObject& built = engine.create_object("Built", &object());
  built.transform().set_local_pose({0, 0, 0}, Quat{1, 0, 0, 0}, {1, 1, 1});
  int n = std::max(cells, 1);
  Vec2 cell = size / float(n);
  auto corner = [&](int i, int k) { return Vec2{-size.x / 2 + cell.x * float(i), -size.y / 2 + cell.y * float(k)}; };
  auto point = [&](Vec2 p) { return Vec3{p.x, height_at(p), p.y}; };
  auto normal_at = [&](Vec2 p) {
    // The slope is taken from height_at half a cell to either side, not from the triangles. Cells
    // don't share vertices, yet those meeting at a corner get the same normal, so shading runs
    // smoothly across cells and from grass to mud.
    float e = std::min(cell.x, cell.y) * 0.5f;
    return glm::normalize(Vec3{height_at(p - Vec2{e, 0}) - height_at(p + Vec2{e, 0}), 2 * e,
                               height_at(p - Vec2{0, e}) - height_at(p + Vec2{0, e})});
  };
  Mesh meshes[2];  // grass, mud
  for (int k = 0; k < n; ++k)
    for (int i = 0; i < n; ++i) {
      Vec2 c[4] = {corner(i, k), corner(i + 1, k), corner(i + 1, k + 1), corner(i, k + 1)};
      // A cell is wholly grass or wholly mud, judged at its centre, so the drawn border follows
      // the grid.
      Mesh& m = meshes[mud_at((c[0] + c[2]) * 0.5f) > 0.5f ? 1 : 0];
      auto base = std::uint32_t(m.vertices.size());
      for (Vec2 p : c) m.vertices.push_back({point(p), normal_at(p), p});
      for (std::uint32_t x : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + x);
    }
  const Material* materials[2] = {&grass, &mud};
  const char* names[2] = {"Grass", "Mud"};
  for (int s = 0; s < 2; ++s) {
    if (meshes[s].indices.empty()) continue;
    meshes[s].name = names[s];
    meshes[s].orient_triangles();
    meshes[s].compute_bounds();
    GameObject& o = engine.create_object(names[s], &built);
    o.transform().set_local_pose({0, 0, 0}, Quat{1, 0, 0, 0}, {1, 1, 1});
    auto& r = o.add_component<MeshRenderer>();
    r.material = *materials[s];
    // The move empties the mesh, so its name, triangles and bounds are settled first.
    r.mesh.asset = std::make_shared<Mesh>(std::move(meshes[s]));
  }
  // The ground to walk on: the same corners and the same split of each cell as drawn.
  std::vector<float> heights;
  heights.reserve(size_t(n + 1) * size_t(n + 1));
  // There is one more corner than cells each way, stored with x running fastest: 40 cells give 41
  // x 41 = 1681 heights.
  for (int k = 0; k <= n; ++k)
    for (int i = 0; i <= n; ++i) heights.push_back(height_at(corner(i, k)));
  GameObject& ground = engine.create_object("Ground", &built);
  ground.transform().set_local_pose({0, 0, 0}, Quat{1, 0, 0, 0}, {1, 1, 1});
  auto& c = ground.add_component<HeightfieldCollider>();
  c.walkable = true;
  c.set_grid(n + 1, n + 1, cell, std::move(heights));
}

void Terrain::describe(Describe<Terrain>& d) {
  d.field("size", &Terrain::size);
  // Cost grows with the square of this: 512 cells a side make 1,048,576 drawn vertices, four to a
  // cell.
  d.field("cells", &Terrain::cells).min(1).max(512);
  d.field("height_map", &Terrain::height_map);
  d.field("height", &Terrain::height);
  d.field("grass", &Terrain::grass);
  d.field("mud", &Terrain::mud);
  d.field("mud_paths", &Terrain::mud_paths);
  d.field("path_width", &Terrain::path_width).above(0);
  d.field("flatten", &Terrain::flatten);
}

HF_COMPONENT(Terrain, "Terrain")

}  // namespace hf
