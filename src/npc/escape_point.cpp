#include "npc/escape_point.h"

#include <array>

#include "engine/core/random.h"
#include "engine/core/transform.h"

namespace game {

// Bounded: each candidate is tried once per call, so no frame ever loops on path queries.
std::optional<hf::Vec3> escape_point(const hf::Transform& from, float distance, hf::Vec3 last,
                                     const std::function<bool(hf::Vec3)>& reachable) {
  const float d = distance;
  const std::array<hf::Vec3, 7> sides = {hf::Vec3{0, 0, -d}, {-d, 0, 0}, {d, 0, 0}, {d, 0, d},
                                         {d, 0, -d},          {-d, 0, d}, {-d, 0, -d}};
  const int first = hf::random_int(0, 8);
  for (int i = 0; i < 8; ++i) {
    int k = (first + i) % 8;
    hf::Vec3 candidate = k < 7 ? from.transform_point(sides[static_cast<size_t>(k)]) : last;
    if (reachable(candidate)) return candidate;
  }
  return std::nullopt;
}

}  // namespace game
