#pragma once
// What a scene's navigation mesh is baked from: the walkable level geometry (solid colliders
// that stand still, and the mesh renderers a NavArea asks for), the area of each triangle,
// the off-mesh links and the bake settings, with a stamp that changes whenever any of them
// does (or the baker itself), so a baked file can tell whether it still fits its scene.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/maths.h"
#include "engine/nav/nav_settings.h"

namespace hf {

class Scene;

// Raised whenever the bake's output for the same input changes.
constexpr std::uint32_t kNavBakerVersion = 2;
// The area of a triangle that is solid but never walked on (a collider marked `walkable: false`).
constexpr unsigned char kNavObstacle = 0xff;

struct NavBakeInput {
  struct Link {
    Vec3 start{0, 0, 0};
    Vec3 end{0, 0, 0};
    bool two_way = true;
    int area = 0;
  };
  NavSettings settings;
  std::vector<float> vertices;        // x, y, z of each
  std::vector<int> triangles;         // three vertex indices each
  std::vector<unsigned char> areas;   // one per triangle: 0..15, or kNavObstacle
  std::vector<Link> links;
  std::uint64_t stamp = 0;

  int triangle_count() const { return static_cast<int>(areas.size()); }
  bool empty() const { return areas.empty(); }
  // The active objects of `scene` as they stand now.
  static NavBakeInput of(Scene& scene);
};

}  // namespace hf
