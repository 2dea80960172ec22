#include "engine/nav/nav_bake_input.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/core/game_object.h"
#include "engine/core/level_geometry.h"
#include "engine/core/scene.h"
#include "engine/nav/nav_area.h"
#include "engine/nav/nav_link.h"

namespace hf {

namespace {

constexpr int kIgnoreRaycastLayer = 2;  // trigger volumes and sensors: never ground

// FNV-1a's step a value at a time rather than a byte at a time (a level's stamp covers every
// corner of its geometry and is taken at every load), with a shift folding the high bits back
// down; each step is one to one, so any single change moves the stamp.
class Stamp {
 public:
  void word(std::uint64_t v) {
    hash_ = (hash_ ^ v) * 1099511628211ull;
    hash_ ^= hash_ >> 32;
  }
  void number(float v) {
    if (v == 0) v = 0;  // -0 and 0 are the same place
    word(std::bit_cast<std::uint32_t>(v));
  }
  void number(std::uint64_t v) { word(v); }
  void text(const std::string& s) {
    word(s.size());
    for (unsigned char c : s) word(c);
  }
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 1469598103934665603ull;
};

// What the nearest NavArea says about the object's geometry; -1 when it is left out.
int area_of(const GameObject& o, LevelGeometry::Source source) {
  NavArea* marker = o.get_component_in_parent<NavArea>();
  if (marker) marker->mark_read();
  if (marker && marker->ignore) return -1;
  if (source == LevelGeometry::Source::renderer && !(marker && marker->meshes)) return -1;
  if (source == LevelGeometry::Source::collider && o.layer() == kIgnoreRaycastLayer) return -1;
  return marker ? marker->area : 0;
}

struct Part {
  std::string path;
  int area;
  LevelGeometry* geometry;
};

}  // namespace

NavBakeInput NavBakeInput::of(Scene& scene) {
  NavBakeInput in;
  in.settings = NavSettings::of(scene);
  std::vector<LevelGeometry> geometry = export_level_geometry(scene);
  std::vector<Part> parts;
  for (auto& g : geometry)
    if (int area = area_of(*g.object, g.source); area >= 0)
      parts.push_back({g.object->path(), g.obstacle ? kNavObstacle : area, &g});
  // By path, so the stamp does not depend on which module exported first; equal paths keep
  // scene order.
  std::stable_sort(parts.begin(), parts.end(),
                   [](const Part& a, const Part& b) { return a.path < b.path; });

  size_t vertices = 0, indices = 0;
  for (const Part& p : parts) {
    vertices += p.geometry->vertices.size();
    indices += p.geometry->indices.size();
  }
  in.vertices.reserve(vertices * 3);
  in.triangles.reserve(indices);
  in.areas.reserve(indices / 3);

  Stamp stamp;
  stamp.number(static_cast<std::uint64_t>(kNavBakerVersion));
  for (float v : {in.settings.agent_radius, in.settings.agent_height, in.settings.step_height,
                  in.settings.max_slope, in.settings.cell_size})
    stamp.number(v);
  for (const Part& p : parts) {
    auto base = static_cast<int>(in.vertices.size() / 3);
    stamp.text(p.path);
    stamp.number(static_cast<std::uint64_t>(p.area));
    for (Vec3 v : p.geometry->vertices) {
      in.vertices.insert(in.vertices.end(), {v.x, v.y, v.z});
      stamp.number(v.x), stamp.number(v.y), stamp.number(v.z);
    }
    for (std::uint32_t i : p.geometry->indices) {
      in.triangles.push_back(base + static_cast<int>(i));
      stamp.number(static_cast<std::uint64_t>(i));
    }
    in.areas.insert(in.areas.end(), p.geometry->indices.size() / 3, static_cast<unsigned char>(p.area));
  }
  scene.for_each_object([&](GameObject& o) {
    if (!o.active_in_hierarchy()) return;
    for (NavLink* link : o.get_components<NavLink>()) {
      if (!link->enabled() || !link->has_end()) continue;
      link->mark_read();
      Link l{link->start_position(), link->end_position(), link->twoWay, link->area};
      stamp.text(o.path());
      for (Vec3 v : {l.start, l.end}) stamp.number(v.x), stamp.number(v.y), stamp.number(v.z);
      stamp.number(static_cast<std::uint64_t>(l.two_way * 2 + l.area * 4));
      in.links.push_back(l);
    }
  });
  in.stamp = stamp.value();
  return in;
}

}  // namespace hf
