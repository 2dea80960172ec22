// The greybox shapes. Each generator adds corners and triangles in any order; the mesh then
// orients its triangles from the normals, so no generator has to think about winding.
#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/render/mesh.h"

namespace hf {

namespace {

void add_quad(Mesh& m, Vec3 centre, Vec3 u, Vec3 v, Vec3 normal, Vec2 uv_scale = {1, 1}) {
  auto base = static_cast<std::uint32_t>(m.vertices.size());
  m.vertices.push_back({centre - u - v, normal, Vec2{0, 0} * uv_scale});
  m.vertices.push_back({centre + u - v, normal, Vec2{1, 0} * uv_scale});
  m.vertices.push_back({centre + u + v, normal, Vec2{1, 1} * uv_scale});
  m.vertices.push_back({centre - u + v, normal, Vec2{0, 1} * uv_scale});
  for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
}

// A grid of (columns + 1) x (rows + 1) corners made by `corner(s, t)` with s, t in 0..1,
// two triangles per cell.
template <class Corner>
void add_grid(Mesh& m, int columns, int rows, Corner corner) {
  auto base = static_cast<std::uint32_t>(m.vertices.size());
  for (int r = 0; r <= rows; ++r)
    for (int c = 0; c <= columns; ++c) m.vertices.push_back(corner(float(c) / columns, float(r) / rows));
  auto at = [&](int c, int r) { return base + std::uint32_t(r * (columns + 1) + c); };
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c)
      for (std::uint32_t i : {at(c, r), at(c + 1, r), at(c + 1, r + 1), at(c, r), at(c + 1, r + 1),
                              at(c, r + 1)})
        m.indices.push_back(i);
}

// A flat disc at height y, facing `normal_y` (+1 up, -1 down).
void add_disc(Mesh& m, float y, float radius, float normal_y, int segments) {
  auto centre = static_cast<std::uint32_t>(m.vertices.size());
  m.vertices.push_back({{0, y, 0}, {0, normal_y, 0}, {0.5f, 0.5f}});
  for (int i = 0; i <= segments; ++i) {
    float a = glm::two_pi<float>() * float(i) / segments;
    Vec3 p{std::cos(a) * radius, y, std::sin(a) * radius};
    m.vertices.push_back({p, {0, normal_y, 0}, {0.5f + p.x, 0.5f + p.z}});
  }
  for (int i = 0; i < segments; ++i)
    for (std::uint32_t k : {centre, centre + 1 + i, centre + 2 + i}) m.indices.push_back(k);
}

// A point of a sphere of `radius` by longitude s and latitude t (0 south pole, 1 north).
Vertex sphere_corner(float s, float t, float radius, float y_offset) {
  float longitude = glm::two_pi<float>() * s;
  float latitude = glm::pi<float>() * (t - 0.5f);
  Vec3 n{std::cos(latitude) * std::cos(longitude), std::sin(latitude),
         std::cos(latitude) * std::sin(longitude)};
  return {n * radius + Vec3{0, y_offset, 0}, n, {s, t}};
}

Mesh make_box() {
  Mesh m;
  for (int axis = 0; axis < 3; ++axis)
    for (float side : {-1.f, 1.f}) {
      Vec3 n{0, 0, 0};
      n[axis] = side;
      Vec3 u{0, 0, 0}, v{0, 0, 0};
      u[(axis + 1) % 3] = 0.5f;
      v[(axis + 2) % 3] = 0.5f;
      add_quad(m, n * 0.5f, u, v, n);
    }
  return m;
}

Mesh make_plane() {
  Mesh m;
  add_grid(m, 10, 10, [](float s, float t) {
    return Vertex{{(s - 0.5f) * 10, 0, (t - 0.5f) * 10}, {0, 1, 0}, {s, t}};
  });
  return m;
}

Mesh make_quad() {
  Mesh m;
  add_quad(m, {0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, -1});
  return m;
}

Mesh make_sphere() {
  Mesh m;
  add_grid(m, 32, 16, [](float s, float t) { return sphere_corner(s, t, 0.5f, 0); });
  return m;
}

Mesh make_cylinder() {
  Mesh m;
  add_grid(m, 32, 1, [](float s, float t) {
    float a = glm::two_pi<float>() * s;
    Vec3 n{std::cos(a), 0, std::sin(a)};
    return Vertex{n * 0.5f + Vec3{0, t * 2 - 1, 0}, n, {s, t}};
  });
  add_disc(m, 1, 0.5f, 1, 32);
  add_disc(m, -1, 0.5f, -1, 32);
  return m;
}

Mesh make_capsule() {
  Mesh m;
  // Two hemispheres 1 m across joined by a 1 m tube: 2 m tall in all; v runs bottom to top.
  auto cap = [](float y_offset, float t0) {
    return [=](float s, float t) {
      Vertex v = sphere_corner(s, t0 + t * 0.5f, 0.5f, y_offset);
      v.uv.y = (v.position.y + 1) * 0.5f;
      return v;
    };
  };
  add_grid(m, 32, 8, cap(0.5f, 0.5f));
  add_grid(m, 32, 8, cap(-0.5f, 0));
  add_grid(m, 32, 1, [](float s, float t) {
    float a = glm::two_pi<float>() * s;
    Vec3 n{std::cos(a), 0, std::sin(a)};
    return Vertex{n * 0.5f + Vec3{0, t - 0.5f, 0}, n, {s, 0.25f + t * 0.5f}};
  });
  return m;
}

std::shared_ptr<const Mesh> finish(Mesh m, const char* name) {
  m.name = name;
  m.orient_triangles();
  m.compute_bounds();
  return std::make_shared<const Mesh>(std::move(m));
}

}  // namespace

std::shared_ptr<const Mesh> shape_mesh(Shape shape) {
  static const std::array<std::shared_ptr<const Mesh>, 6> meshes = {
      finish(make_box(), "box"),           finish(make_plane(), "plane"),
      finish(make_quad(), "quad"),         finish(make_sphere(), "sphere"),
      finish(make_cylinder(), "cylinder"), finish(make_capsule(), "capsule")};
  return meshes[static_cast<size_t>(shape)];
}

}  // namespace hf
