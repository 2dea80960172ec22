#include "engine/nav/nav_agent_grid.h"

#include <algorithm>
#include <cmath>

namespace hf {

namespace {
// Squares are numbered in a range no level reaches, from a point no level lies beyond.
constexpr float kFarthest = 1e6f;
}  // namespace

std::int64_t NavAgentGrid::square_of(Vec3 p) const {
  auto cell = [this](float v) { return static_cast<std::int64_t>(std::floor(std::clamp(v, -kFarthest, kFarthest) / side_)); };
  return key(cell(p.x), cell(p.z));
}

void NavAgentGrid::build(const std::vector<Vec3>& positions, float reach) {
  side_ = std::max(reach, 0.05f);
  filed_.clear();
  square_.clear();
  for (std::size_t i = 0; i < positions.size(); ++i) {
    square_.push_back(square_of(positions[i]));
    filed_.push_back({square_.back(), i});
  }
  std::sort(filed_.begin(), filed_.end());
}

void NavAgentGrid::moved(std::size_t index, Vec3 p) {
  std::int64_t now = square_of(p);
  if (now == square_[index]) return;
  filed_.erase(std::lower_bound(filed_.begin(), filed_.end(), Filed{square_[index], index}));
  filed_.insert(std::upper_bound(filed_.begin(), filed_.end(), Filed{now, index}), Filed{now, index});
  square_[index] = now;
}

void NavAgentGrid::near(Vec3 p, std::vector<std::size_t>& out) const {
  out.clear();
  std::int64_t centre = square_of(p);
  for (std::int64_t dz = -1; dz <= 1; ++dz) {
    // The three squares of a row are neighbours in the filing order.
    std::int64_t first = centre + (dz << 32) - 1;
    auto it = std::lower_bound(filed_.begin(), filed_.end(), Filed{first, 0});
    for (; it != filed_.end() && it->square <= first + 2; ++it) out.push_back(it->index);
  }
  std::sort(out.begin(), out.end());
}

}  // namespace hf
