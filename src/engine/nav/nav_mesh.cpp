#include "engine/nav/nav_mesh.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cstring>

#include "engine/nav/nav_graph.h"

namespace hf {

namespace {
const float* f(const Vec3& v) { return &v.x; }
}  // namespace

float NavPath::length() const {
  float sum = 0;
  for (size_t i = 1; i < corners.size(); ++i) sum += glm::distance(corners[i - 1], corners[i]);
  return sum;
}

dtQueryFilter nav_filter(unsigned area_mask) {
  dtQueryFilter filter;
  filter.setIncludeFlags(static_cast<unsigned short>(area_mask & kAllNavAreas));
  filter.setExcludeFlags(0);
  return filter;
}

void NavMesh::MeshFree::operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
void NavMesh::QueryFree::operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }

namespace {
std::uint64_t next_mesh_id() {
  static std::uint64_t last = 0;
  return ++last;
}
}  // namespace

NavMesh::NavMesh() : id_(next_mesh_id()) {}
NavMesh::~NavMesh() = default;

NavMesh::NavMesh(const std::vector<unsigned char>& tile) : id_(next_mesh_id()) {
  if (tile.empty()) return;
  // Detour owns the copy it is given and frees it with the mesh.
  auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.size()), DT_ALLOC_PERM));
  std::memcpy(data, tile.data(), tile.size());
  std::unique_ptr<dtNavMesh, MeshFree> mesh(dtAllocNavMesh());
  if (dtStatusFailed(mesh->init(data, static_cast<int>(tile.size()), DT_TILE_FREE_DATA))) {
    dtFree(data);
    return;
  }
  std::unique_ptr<dtNavMeshQuery, QueryFree> query(dtAllocNavMeshQuery());
  if (dtStatusFailed(query->init(mesh.get(), kNavSearchNodes))) return;
  graph_ = std::make_unique<NavGraph>(*mesh);
  mesh_ = std::move(mesh);
  query_ = std::move(query);
}

int NavMesh::polygon_count() const {
  if (!mesh_) return 0;
  const dtNavMesh& m = *mesh_;
  const dtMeshTile* tile = m.getTile(0);
  return tile && tile->header ? tile->header->polyCount : 0;
}

std::uint64_t NavMesh::snap(Vec3 p, const dtQueryFilter& filter, Vec3& snapped) const {
  if (!query_) return 0;
  dtPolyRef ref = 0;
  if (dtStatusFailed(query_->findNearestPoly(f(p), f(kNavSnapExtents), &filter, &ref, &snapped.x)))
    return 0;
  // Detour looks at polygons whose bounds meet the box; the point it snaps to is held to the
  // box itself, so the extents are exact.
  Vec3 off = glm::abs(snapped - p);
  if (off.x > kNavSnapExtents.x || off.y > kNavSnapExtents.y || off.z > kNavSnapExtents.z) return 0;
  return ref;
}

std::optional<Vec3> NavMesh::nearest_point(Vec3 p, unsigned area_mask) const {
  Vec3 snapped;
  if (!snap(p, nav_filter(area_mask), snapped)) return std::nullopt;
  return snapped;
}

NavPath NavMesh::find_path(Vec3 from, Vec3 to, unsigned area_mask) const {
  NavPath out;
  dtQueryFilter filter = nav_filter(area_mask);
  Vec3 start, end;
  dtPolyRef start_ref = snap(from, filter, start), end_ref = snap(to, filter, end);
  if (!start_ref || !end_ref) return out;
  dtPolyRef path[kNavMaxPathPolys];
  NavSearch search = graph_->search(start_ref, start, end_ref, end, filter.getIncludeFlags(), path,
                                       kNavMaxPathPolys);
  if (search.count == 0) return out;
  int count = search.count;
  bool partial = !search.reached;
  if (partial) query_->closestPointOnPoly(path[count - 1], f(end), &end.x, nullptr);
  // A straight path turns at most once a portal, so the polygons' count (with the two ends)
  // bounds its corners; a fixed buffer cut long paths short and still called them complete.
  // Its ends are held to the first and last polygons, as Detour's string pulling holds them.
  Vec3 first, last;
  query_->closestPointOnPolyBoundary(path[0], f(start), &first.x);
  query_->closestPointOnPolyBoundary(path[count - 1], f(end), &last.x);
  if (!graph_->straight_path(first, last, path, count, count + 2, out.corners)) partial = true;
  out.found = true;
  out.status = partial ? NavPathStatus::partial : NavPathStatus::complete;
  return out;
}

NavRayHit NavMesh::raycast(Vec3 from, Vec3 to, unsigned area_mask) const {
  NavRayHit out;
  dtQueryFilter filter = nav_filter(area_mask);
  Vec3 start;
  dtPolyRef start_ref = snap(from, filter, start);
  if (!start_ref) {
    out.hit = true;
    out.position = from;
    return out;
  }
  float t = 0;
  dtPolyRef visited[kNavMaxPathPolys];
  int nvisited = 0;
  query_->raycast(start_ref, f(start), f(to), &filter, &t, &out.normal.x, visited, &nvisited,
                  kNavMaxPathPolys);
  out.hit = t <= 1.0f;  // Detour answers FLT_MAX when the ray reaches its end
  out.position = out.hit ? start + (to - start) * t : to;
  return out;
}

}  // namespace hf
