#pragma once
// The flat shapes a floor plan is cut from: rectangles on the ground (x, z), the rectangles
// an outline with edges along x and z is made of, and the walls along its edges.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/maths.h"

namespace hf {

struct PlanRect {
  float x0, z0, x1, z1;
  float area() const { return (x1 - x0) * (z1 - z0); }
  bool overlaps(const PlanRect& o, float margin = 1e-3f) const {
    return x0 < o.x1 - margin && o.x0 < x1 - margin && z0 < o.z1 - margin && o.z0 < z1 - margin;
  }
};

// What is left of `rects` with `hole` taken out.
std::vector<PlanRect> subtract(const std::vector<PlanRect>& rects, const PlanRect& hole);

// The outline as strips along x; an error (which edge, why) when it has fewer than three
// corners, an edge along neither axis, or crosses itself into nothing.
std::vector<PlanRect> outline_rects(const std::vector<Vec2>& outline, std::string& error);

// One edge of an outline, with the direction into the room.
struct PlanWall {
  Vec2 a, b;
  Vec2 inward;
  float length() const { return glm::distance(a, b); }
  Vec2 along() const { return (b - a) / std::max(length(), 1e-6f); }
  // How far along the wall `p` lies and how far from its line; nullopt past its ends.
  std::optional<float> position_of(Vec2 p, float tolerance) const;
};
std::vector<PlanWall> outline_walls(const std::vector<Vec2>& outline);

}  // namespace hf
