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

class Stamp {
 public:
  void bytes(const void* data, size_t n) {
    auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) hash_ = (hash_ ^ p[i]) * 1099511628211ull;
  }
  void number(float v) {
    if (v == 0) v = 0;  // -0 and 0 are the same place
    bytes(&v, sizeof v);
  }
  void number(std::uint64_t v) { bytes(&v, sizeof v); }
  void text(const std::string& s) {
    number(static_cast<std::uint64_t>(s.size()));
    bytes(s.data(), s.size());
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
