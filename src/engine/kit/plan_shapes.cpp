/*
 * Cuts ground rectangles around holes and turns a room's outline into floor rectangles and
 * inward-facing walls. The functions keep no state between calls. Both outline functions join the
 * last corner to the first, so the closing edge needs no repeated corner.
 */
#include "engine/kit/plan_shapes.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace hf {

std::vector<PlanRect> subtract(const std::vector<PlanRect>& rects, const PlanRect& hole) {
  std::vector<PlanRect> out;
  for (const PlanRect& r : rects) {
    // A margin of 0 cuts even a sliver of overlap, while a rectangle that only touches the hole
    // stays whole.
    if (!r.overlaps(hole, 0)) {
      out.push_back(r);
      continue;
    }
    // The side pieces take the full depth and the other two only the hole's width, so no pieces
    // overlap. Cutting x 1..2, z 1..3 from a 4 by 4 square at 0 leaves areas 4, 8, 1 and 1, which
    // is 16 less 2.
    float zx0 = std::max(r.x0, hole.x0), zx1 = std::min(r.x1, hole.x1);
    if (hole.x0 > r.x0) out.push_back({r.x0, r.z0, hole.x0, r.z1});
    if (hole.x1 < r.x1) out.push_back({hole.x1, r.z0, r.x1, r.z1});
    if (hole.z0 > r.z0) out.push_back({zx0, r.z0, zx1, hole.z0});
    if (hole.z1 < r.z1) out.push_back({zx0, hole.z1, zx1, r.z1});
  }
  return out;
}

std::vector<PlanRect> outline_rects(const std::vector<Vec2>& outline, std::string& error) {
  if (outline.size() < 3) {
    error = fmt::format("an outline needs three corners or more, not {}", outline.size());
    return {};
  }
  std::vector<float> xs;
  for (size_t i = 0; i < outline.size(); ++i) {
    Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    if (std::fabs(a.x - b.x) > 1e-4f && std::fabs(a.y - b.y) > 1e-4f) {
      error = fmt::format("outline edge {} from [{}, {}] to [{}, {}] runs along neither x nor z", i + 1, a.x,
                          a.y, b.x, b.y);
      return {};
    }
    xs.push_back(a.x);
  }
  std::sort(xs.begin(), xs.end());
  // Nearly equal values merge, or they would make strips of almost no width.
  xs.erase(std::unique(xs.begin(), xs.end(), [](float p, float q) { return std::fabs(p - q) < 1e-4f; }), xs.end());
  std::vector<PlanRect> rects;
  for (size_t s = 0; s + 1 < xs.size(); ++s) {
    // The middle of a strip lies clear of every corner, so each edge plainly crosses it or
    // doesn't.
    float mid = (xs[s] + xs[s + 1]) * 0.5f;
    // The edges along x that this strip crosses bound the room's parts in it, in pairs.
    std::vector<float> zs;
    for (size_t i = 0; i < outline.size(); ++i) {
      Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
      if (std::fabs(a.y - b.y) < 1e-4f && std::min(a.x, b.x) < mid && mid < std::max(a.x, b.x)) zs.push_back(a.y);
    }
    std::sort(zs.begin(), zs.end());
    for (size_t k = 0; k + 1 < zs.size(); k += 2) rects.push_back({xs[s], zs[k], xs[s + 1], zs[k + 1]});
  }
  if (rects.empty()) error = "the outline encloses no floor";
  return rects;
}

std::optional<float> PlanWall::position_of(Vec2 p, float tolerance) const {
  Vec2 d = p - a;
  float t = glm::dot(d, along());
  float off = std::fabs(glm::dot(d, inward));
  // The result isn't clamped: it can lie up to `tolerance` below 0 or beyond the length.
  if (off > tolerance || t < -tolerance || t > length() + tolerance) return std::nullopt;
  return t;
}

std::vector<PlanWall> outline_walls(const std::vector<Vec2>& outline) {
  // The shoelace sum's sign says which way the outline turns, so which side is inside.
  float twice_area = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    twice_area += a.x * b.y - b.x * a.y;
  }
  float side = twice_area > 0 ? 1.f : -1.f;
  std::vector<PlanWall> walls;
  for (size_t i = 0; i < outline.size(); ++i) {
    Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    // A repeated corner has no direction to normalize, so it gives no wall, and wall indices can
    // then differ from edge indices.
    if (glm::distance(a, b) < 1e-4f) continue;
    Vec2 along = glm::normalize(b - a);
    walls.push_back({a, b, Vec2{-along.y, along.x} * side});
  }
  return walls;
}

}  // namespace hf
