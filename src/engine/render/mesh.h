#pragma once
// Triangle meshes: the greybox shapes every level is blocked out with, and props read from
// Wavefront OBJ files ("meshes/crate.obj"). Front faces wind clockwise as seen from outside,
// in the world's left-handed axes.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/registry.h"

namespace hf {

struct Vertex {
  Vec3 position{0, 0, 0};
  Vec3 normal{0, 1, 0};
  Vec2 uv{0, 0};  // (0, 0) is the bottom left of a texture
};

struct Bounds {
  Vec3 min{0, 0, 0};
  Vec3 max{0, 0, 0};
  Vec3 centre() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
};

struct Mesh {
  std::string name;
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;  // three per triangle
  Bounds bounds;
  // The one way every face looks when they all look the same way (a floor's top, a quad),
  // else zero: such a surface is never lit from behind.
  Vec3 facing{0, 0, 0};

  // The bounds, and the facing.
  void compute_bounds();
  // Puts every triangle's corners in the front-face order for the normals its corners carry.
  void orient_triangles();
};

// The greybox shapes, sized like the usual primitives: a 1 m box and quad, a 10 m plane
// (facing up), a sphere 1 m across, and a cylinder and capsule 2 m tall and 1 m across.
// The quad faces -Z, towards a camera that looks along +Z.
enum class Shape { box, plane, quad, sphere, cylinder, capsule };

template <>
struct EnumNames<Shape> {
  static constexpr std::pair<Shape, const char*> table[] = {
      {Shape::box, "box"},           {Shape::plane, "plane"},
      {Shape::quad, "quad"},         {Shape::sphere, "sphere"},
      {Shape::cylinder, "cylinder"}, {Shape::capsule, "capsule"}};
};

// Shared, made once per run.
std::shared_ptr<const Mesh> shape_mesh(Shape shape);

// Reads positions, texture coordinates, normals and polygon faces (fanned into triangles).
// OBJ files are right-handed, so X is mirrored into the world's axes. Faults name the line.
std::shared_ptr<Mesh> load_obj(const std::filesystem::path& file, std::string& error);
std::shared_ptr<Mesh> parse_obj(const std::string& text, const std::string& file_label,
                                std::string& error);

}  // namespace hf
