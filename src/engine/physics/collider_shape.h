#pragma once
// The solid pieces a collider is made of: boxes, spheres, capsules and height grids, placed in the object's
// own space with the object's scale already applied. Bounds, closest points and the physics
// shapes are all worked out from the pieces, so a collider type only says what it is made of.
#include <memory>
#include <vector>

#include "engine/core/maths.h"

namespace hf {

// An axis-aligned box in world space.
struct Aabb {
  Vec3 min{0, 0, 0};
  Vec3 max{0, 0, 0};
  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
  Vec3 extents() const { return (max - min) * 0.5f; }
  bool contains(Vec3 p) const;
  bool intersects(const Aabb& other) const;
  Aabb merged(const Aabb& other) const;
};

// Ground heights over a grid in a piece's x-z plane, centred on the piece: `columns` x `rows`
// corners `spacing` apart, row by row along +z, each row along +x, each height measured from
// the piece's centre. Each cell is two triangles split from its -x -z corner to its +x +z one.
struct HeightGrid {
  int columns = 0, rows = 0;
  Vec2 spacing{1, 1};
  std::vector<float> heights;
  float height(int column, int row) const { return heights[size_t(row) * size_t(columns) + size_t(column)]; }
  Vec2 half_size() const { return Vec2{float(columns - 1), float(rows - 1)} * spacing * 0.5f; }
  // The surface's height over a point of the plane (clamped to the grid).
  float surface_at(Vec2 p) const;
};

struct ShapePiece {
  enum class Kind { box, sphere, capsule, heightfield };
  Kind kind = Kind::box;
  Vec3 center{0, 0, 0};           // in the object's space, scaled
  Quat rotation{1, 0, 0, 0};      // a capsule lies along the piece's own Y axis
  Vec3 half_extents{0.5f, 0.5f, 0.5f};  // boxes
  float radius = 0.5f;            // spheres and capsules
  float half_segment = 0;         // capsules: half the distance between the two cap centres
  std::shared_ptr<const HeightGrid> grid;  // heightfields; `half_extents` holds their box
};

// Where an object stands: world position and rotation (its scale lives in the pieces).
struct Pose {
  Vec3 position{0, 0, 0};
  Quat rotation{1, 0, 0, 0};
  Vec3 apply(Vec3 local) const { return position + rotation * local; }
  Vec3 unapply(Vec3 world) const { return glm::inverse(rotation) * (world - position); }
  Pose then(const Pose& local) const { return {apply(local.position), rotation * local.rotation}; }
  Pose inverse() const;
};

// A capsule of the given full height along an axis (0 = X, 1 = Y, 2 = Z), scaled the way a
// level designer expects: the radius by the larger of the two other axes' scales.
ShapePiece capsule_piece(Vec3 center, float radius, float height, int axis, Vec3 scale);

Aabb bounds_of(const std::vector<ShapePiece>& pieces, const Pose& pose);
// The point of the pieces nearest to `p`; `p` itself when it is inside one of them.
Vec3 closest_point_of(const std::vector<ShapePiece>& pieces, const Pose& pose, Vec3 p);

}  // namespace hf
