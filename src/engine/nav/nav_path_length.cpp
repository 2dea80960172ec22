#include "engine/nav/nav_path_length.h"

#include <DetourNavMesh.h>
#include <DetourPathCorridor.h>

#include <algorithm>

#include "engine/nav/nav_mesh.h"

namespace hf {

namespace {
// Corners walked on an ask that may end in memory: enough to reach past the corner the agent
// turns round now, few enough to cost a small part of a long corridor.
constexpr int kAskCorners = 4;

Vec3 v3(const float* p) { return {p[0], p[1], p[2]}; }

// The path ends among these corners: at its end, or at an off-mesh link, where the corridor's
// corners stop.
bool ends_here(unsigned char flags) { return flags & (DT_STRAIGHTPATH_END | DT_STRAIGHTPATH_OFFMESH_CONNECTION); }
}  // namespace

void NavPathLength::forget() {
  corners_.clear();
  walked_.clear();
}

float NavPathLength::measure(dtPathCorridor& corridor, dtNavMeshQuery& query, const dtQueryFilter& filter) {
  float verts[kAskCorners * 3];
  unsigned char flags[kAskCorners];
  dtPolyRef polys[kAskCorners];
  int n = corridor.findCorners(verts, flags, polys, kAskCorners, &query, &filter);
  if (n == 0) return 0;
  float sum = 0;
  Vec3 at = v3(corridor.getPos());
  for (int i = 0; i < n; ++i) {
    sum += glm::distance(at, v3(&verts[i * 3]));
    at = v3(&verts[i * 3]);
  }
  if (ends_here(flags[n - 1])) return sum;
  // The last corner of a walk cut short may name too early a polygon (Detour moves a corner on
  // to the last of the portals that turn at the same vertex), so the one before it is matched.
  if (n >= 2) {
    Vec3 last = v3(&verts[(n - 1) * 3]);
    Vec3 corner = v3(&verts[(n - 2) * 3]);
    float beyond = 0;
    if (known_beyond(corridor, corner, polys[n - 2], beyond)) return sum - glm::distance(corner, last) + beyond;
  }
  return walk_all(corridor, query, filter);
}

bool NavPathLength::known_beyond(const dtPathCorridor& corridor, Vec3 at, std::uint32_t enters,
                                 float& beyond) const {
  if (v3(corridor.getTarget()) != target_) return false;
  auto corner = std::find_if(corners_.rbegin(), corners_.rend(),
                             [&](const Corner& c) { return c.at == at && c.enters == enters; });
  if (corner == corners_.rend()) return false;
  const dtPolyRef* path = corridor.getPath();
  const dtPolyRef* end = path + corridor.getPathCount();
  const dtPolyRef* here = std::find(path, end, enters);
  auto walked = walked_.begin() + static_cast<std::ptrdiff_t>(corner->index);
  if (here == end || end - here != walked_.end() - walked || !std::equal(here, end, walked)) return false;
  beyond = corner->beyond;
  return true;
}

float NavPathLength::walk_all(dtPathCorridor& corridor, dtNavMeshQuery& query, const dtQueryFilter& filter) {
  float verts[kNavMaxCorners * 3];
  unsigned char flags[kNavMaxCorners];
  dtPolyRef polys[kNavMaxCorners];
  int n = corridor.findCorners(verts, flags, polys, kNavMaxCorners, &query, &filter);
  const dtPolyRef* path = corridor.getPath();
  walked_.assign(path, path + corridor.getPathCount());
  target_ = v3(corridor.getTarget());
  corners_.clear();
  // More corners than counted: the rest of the way as the crow flies.
  float beyond = n == kNavMaxCorners ? glm::distance(v3(&verts[(n - 1) * 3]), target_) : 0;
  for (int i = n - 1; i >= 0; --i) {
    auto index = static_cast<std::size_t>(std::find(walked_.begin(), walked_.end(), polys[i]) - walked_.begin());
    corners_.push_back({v3(&verts[i * 3]), polys[i], index, beyond});
    if (i > 0) beyond += glm::distance(v3(&verts[(i - 1) * 3]), v3(&verts[i * 3]));
  }
  return n == 0 ? 0 : beyond + glm::distance(v3(corridor.getPos()), v3(verts));
}

}  // namespace hf
