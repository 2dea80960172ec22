#pragma once
// The agents of a scene by the square of ground they stand on, so that an agent keeping clear
// of others looks only at those in the squares round its own, not at every agent there is.
// Squares are as wide as the farthest two agents can reach each other (their radii), so every
// agent an agent overlaps stands in one of the nine squares round it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/maths.h"

namespace hf {

class NavAgentGrid {
 public:
  // Files `positions` (of agents 0..n-1); `reach` is the largest sum of two agents' radii.
  void build(const std::vector<Vec3>& positions, float reach);
  // Agent `index` now stands at `p`.
  void moved(std::size_t index, Vec3 p);
  // The agents in the squares round `p`, by index, in increasing order, into `out`.
  void near(Vec3 p, std::vector<std::size_t>& out) const;

 private:
  struct Filed {
    std::int64_t square;
    std::size_t index;
    bool operator<(const Filed& o) const { return square < o.square || (square == o.square && index < o.index); }
  };
  std::int64_t square_of(Vec3 p) const;
  static std::int64_t key(std::int64_t x, std::int64_t z) { return (z << 32) + x; }

  float side_ = 1;
  std::vector<Filed> filed_;            // by square
  std::vector<std::int64_t> square_;    // of each agent
};

}  // namespace hf
