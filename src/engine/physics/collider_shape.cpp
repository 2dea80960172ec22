/*
 * Works out bounds and nearest points for the pieces that make up a collider. Each piece is placed
 * by chaining its own offset and rotation onto the object's pose; the question is answered per
 * piece and the answers are then combined, by merging boxes or by keeping the smallest distance.
 * Scale never appears in the pose, because the pieces already carry it.
 */
#include "engine/physics/collider_shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace hf {

bool Aabb::contains(Vec3 p) const {
  return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y &&
         p.z <= max.z;
}

bool Aabb::intersects(const Aabb& o) const {
  return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y &&
         min.z <= o.max.z && max.z >= o.min.z;
}

Aabb Aabb::merged(const Aabb& o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }

Pose Pose::inverse() const {
  // Solving world = position + rotation * local for local gives inv * world - inv * position,
  // hence the rotated, negated position.
  Quat inv = glm::inverse(rotation);
  return {inv * -position, inv};
}

ShapePiece capsule_piece(Vec3 center, float radius, float height, int axis, Vec3 scale) {
  Vec3 s = glm::abs(scale);
  float across = 0;
  for (int i = 0; i < 3; ++i)
    if (i != axis) across = std::max(across, s[i]);
  ShapePiece p;
  p.kind = ShapePiece::Kind::capsule;
  p.center = center * scale;
  p.radius = std::max(0.0f, radius * across);
  float full = std::max(0.0f, height * s[axis]);
  // The height includes both caps, so the radius comes off each half. Radius 0.5 and height 2
  // along Y with scale (2, 1, 1) give radius 1 and half segment 0: a sphere, since a capsule is
  // never shorter than its caps.
  p.half_segment = std::max(0.0f, full * 0.5f - p.radius);
  // Capsules are built along Y; turn the others onto their axis.
  if (axis == 0) p.rotation = angle_axis(90, {0, 0, 1});
  if (axis == 2) p.rotation = angle_axis(90, {1, 0, 0});
  return p;
}

float HeightGrid::surface_at(Vec2 p) const {
  if (columns < 2 || rows < 2) return heights.empty() ? 0.f : heights.front();
  Vec2 g = glm::clamp((p + half_size()) / spacing, Vec2(0), Vec2{float(columns - 1), float(rows - 1)});
  // The cell index stops one short of the last corner so that i + 1 stays in the array. With 3
  // columns 1 apart, x = 1 gives g.x = 2, i = 1 and fx = 1, which is exactly the last corner.
  int i = std::min(int(g.x), columns - 2), k = std::min(int(g.y), rows - 2);
  float fx = g.x - float(i), fz = g.y - float(k);
  float h00 = height(i, k), h11 = height(i + 1, k + 1);
  // Below the diagonal (fx > fz) the triangle with the +x -z corner, above it the -x +z one.
  return fx > fz ? h00 + (height(i + 1, k) - h00) * fx + (h11 - height(i + 1, k)) * fz
                 : h00 + (height(i, k + 1) - h00) * fz + (h11 - height(i, k + 1)) * fx;
}

namespace {

Aabb piece_bounds(const ShapePiece& piece, const Pose& pose) {
  Pose at = pose.then({piece.center, piece.rotation});
  Vec3 half{0, 0, 0};
  switch (piece.kind) {
    case ShapePiece::Kind::box:
    case ShapePiece::Kind::heightfield: {
      glm::mat3 m = glm::mat3_cast(at.rotation);
      // Column i is the box's turned axis i; summing absolute values gives its reach along each
      // world axis. A half extent of 1 all round, turned 45 degrees about Y, reaches about 1.41 in
      // x and z.
      for (int i = 0; i < 3; ++i) half += glm::abs(m[i]) * piece.half_extents[i];
      break;
    }
    case ShapePiece::Kind::sphere:
      half = Vec3(piece.radius);
      break;
    case ShapePiece::Kind::capsule:
      half = glm::abs(at.rotation * Vec3{0, piece.half_segment, 0}) + Vec3(piece.radius);
      break;
  }
  return {at.position - half, at.position + half};
}

// Nearest point in the piece's own frame; `inside` tells whether `p` was within it.
Vec3 piece_closest_local(const ShapePiece& piece, Vec3 p, bool& inside) {
  switch (piece.kind) {
    case ShapePiece::Kind::box: {
      // Clamping leaves a point within the box unchanged, so equality is the inside test.
      Vec3 q = glm::clamp(p, -piece.half_extents, piece.half_extents);
      inside = q == p;
      return q;
    }
    case ShapePiece::Kind::heightfield: {
      // Straight down onto the ground, or the point itself when it is under the ground.
      Vec2 half = piece.grid->half_size();
      Vec2 at = glm::clamp(Vec2{p.x, p.z}, -half, half);
      float ground = piece.grid->surface_at(at);
      inside = at == Vec2{p.x, p.z} && p.y <= ground;
      return inside ? p : Vec3{at.x, ground, at.y};
    }
    case ShapePiece::Kind::sphere:
    case ShapePiece::Kind::capsule: {
      float h = piece.kind == ShapePiece::Kind::capsule ? piece.half_segment : 0.0f;
      Vec3 axis_point{0, std::clamp(p.y, -h, h), 0};
      Vec3 d = p - axis_point;
      float len = glm::length(d);
      inside = len <= piece.radius;
      if (inside) return p;
      // Here the length exceeds the radius, so with a radius of zero or more this never divides by
      // zero.
      return axis_point + d * (piece.radius / len);
    }
  }
  inside = false;
  return p;
}

}  // namespace

Aabb bounds_of(const std::vector<ShapePiece>& pieces, const Pose& pose) {
  if (pieces.empty()) return {pose.position, pose.position};
  Aabb out = piece_bounds(pieces.front(), pose);
  for (size_t i = 1; i < pieces.size(); ++i) out = out.merged(piece_bounds(pieces[i], pose));
  return out;
}

Vec3 closest_point_of(const std::vector<ShapePiece>& pieces, const Pose& pose, Vec3 p) {
  Vec3 best = p;
  float best_d = std::numeric_limits<float>::infinity();
  for (const ShapePiece& piece : pieces) {
    Pose at = pose.then({piece.center, piece.rotation});
    bool inside = false;
    Vec3 q = at.apply(piece_closest_local(piece, at.unapply(p), inside));
    // Distance zero cannot be beaten, so the other pieces are skipped. With no pieces at all, `p`
    // also comes back.
    if (inside) return p;
    float d = glm::distance(q, p);
    if (d < best_d) {
      best_d = d;
      best = q;
    }
  }
  return best;
}

}  // namespace hf
