#pragma once
// A straight line between two points (a wire, a laser), drawn as a flat ribbon that turns
// to face the camera. Points are in world space, or in the object's own space when
// `world_space` is off.
#include <array>

#include "engine/core/component.h"
#include "engine/core/maths.h"
#include "engine/core/registry.h"

namespace hf {

class LineRenderer : public Component {
 public:
  Vec3 point0{0, 0, 0};
  Vec3 point1{0, 0, 1};
  float width = 0.05f;
  Color color = Color::white();
  bool world_space = true;

  // Point 0 or point 1 (any other index reads and writes point 1).
  Vec3 position(int index) const { return index == 0 ? point0 : point1; }
  void set_position(int index, Vec3 p) { (index == 0 ? point0 : point1) = p; }
  // Both ends in world space.
  std::array<Vec3, 2> world_points() const;

  static void describe(Describe<LineRenderer>& d);
};

}  // namespace hf
