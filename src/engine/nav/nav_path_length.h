#pragma once
// What is left of an agent's way: the length of its corridor's straight path from where it
// stands to the end. Walking the whole straight path visits every polygon of the corridor,
// and a patrol asks for it every frame; so each full walk keeps, for every corner it turned
// at, the way from there to the end. A later ask walks only the next few corners and, when one
// of them is a corner the full walk turned at, entering the same polygon, with the same
// polygons after it and the same end, adds the rest from memory: the funnel beyond a corner
// depends on nothing before it.
#include <cstdint>
#include <vector>

#include "engine/core/maths.h"

class dtPathCorridor;
class dtNavMeshQuery;
class dtQueryFilter;

namespace hf {

class NavPathLength {
 public:
  float measure(dtPathCorridor& corridor, dtNavMeshQuery& query, const dtQueryFilter& filter);
  // The corridor now belongs to another mesh, whose polygon ids say nothing of the old one.
  void forget();

 private:
  struct Corner {
    Vec3 at;
    std::uint32_t enters = 0;  // the polygon the path goes on into from there
    std::size_t index = 0;     // of that polygon in the corridor walked
    float beyond = 0;          // from here to the end
  };
  float walk_all(dtPathCorridor& corridor, dtNavMeshQuery& query, const dtQueryFilter& filter);
  // The way beyond the corner `at`, going on into polygon `enters`, as the last full walk
  // measured it, if the corridor from that polygon on is the one walked then.
  bool known_beyond(const dtPathCorridor& corridor, Vec3 at, std::uint32_t enters, float& beyond) const;

  std::vector<Corner> corners_;        // from the end back
  std::vector<std::uint32_t> walked_;  // the corridor's polygons at the last full walk
  Vec3 target_{0, 0, 0};
};

}  // namespace hf
