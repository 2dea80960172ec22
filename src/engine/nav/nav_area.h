#pragma once
// Marks what a navigation bake makes of its object and everything below it: the area the
// walkable surfaces there belong to (0, "walkable", unless told; an agent's path query names
// the areas it may cross as a mask, bit 1 << area), whether its mesh renderers count as level
// geometry too (only colliders do unless asked), or that nothing there counts at all.
//   - {type: NavArea, area: 3}
//   - {type: NavArea, meshes: true}
//   - {type: NavArea, ignore: true}
// The nearest NavArea on the object or above it decides.
#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace hf {

constexpr int kNavAreas = 16;
constexpr unsigned kAllNavAreas = (1u << kNavAreas) - 1;

class NavArea final : public Component {
 public:
  int area = 0;
  bool meshes = false;
  bool ignore = false;

  static void describe(Describe<NavArea>& d) {
    d.field("area", &NavArea::area).min(0).max(kNavAreas - 1);
    d.field("meshes", &NavArea::meshes);
    d.field("ignore", &NavArea::ignore);
    d.passive_record();
  }
};

}  // namespace hf
