#pragma once
// A scene's static level geometry as world-space triangles, for whoever needs the shape of a
// level without the modules that hold it (the navigation bake). Each module that owns
// geometry registers an exporter: physics its solid colliders, render its mesh renderers.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/maths.h"

namespace hf {

class GameObject;
class Scene;

struct LevelGeometry {
  enum class Source { collider, renderer };
  Source source = Source::collider;
  GameObject* object = nullptr;
  bool obstacle = false;               // solid where it stands, but never walked on
  std::vector<Vec3> vertices;          // world space
  std::vector<std::uint32_t> indices;  // three per triangle, each facing out of the solid
};

// Adds the geometry of every active object of `scene` that the exporter owns.
using LevelGeometryExporter = std::function<void(Scene& scene, std::vector<LevelGeometry>& out)>;
bool register_level_geometry_exporter(LevelGeometryExporter exporter);
// Every exporter's geometry, in the order they registered.
std::vector<LevelGeometry> export_level_geometry(Scene& scene);

// The twelve triangles of a box given its centre, rotation and half extents, facing out.
void append_box_triangles(LevelGeometry& into, Vec3 center, Quat rotation, Vec3 half_extents);

}  // namespace hf
