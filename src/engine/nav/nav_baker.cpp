#include "engine/nav/nav_baker.h"

#include <Recast.h>
#include <DetourNavMeshBuilder.h>
#include <DetourAlloc.h>
#include <DetourNavMesh.h>

#include <cmath>
#include <cstring>
#include <memory>

#include <fmt/format.h>

namespace hf {

namespace {

// A level larger than this many cells a side is refused rather than eating the memory.
constexpr int kMaxGridCells = 4096;

// Recast's area ids: 0 is "not walkable", so our area a is a + 1.
unsigned char recast_area(int area) { return static_cast<unsigned char>(area + 1); }

template <class T, void (*Free)(T*)>
struct Freer {
  void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using Compact = std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using Contours = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;
using Detail = std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

rcConfig config_for(const NavBakeInput& in) {
  const NavSettings& s = in.settings;
  rcConfig c{};
  c.cs = s.cell_size;
  c.ch = s.cell_height();
  c.walkableSlopeAngle = s.max_slope;
  c.walkableHeight = static_cast<int>(std::ceil(s.agent_height / c.ch));
  c.walkableClimb = static_cast<int>(std::floor(s.step_height / c.ch));
  c.walkableRadius = static_cast<int>(std::ceil(s.agent_radius / c.cs));
  c.maxEdgeLen = static_cast<int>(12 / c.cs);
  c.maxSimplificationError = 1.3f;
  c.minRegionArea = 4;      // cells: specks smaller than this are dropped
  // Regions by sweeping (monotone): a maze of corridors bakes in a fraction of the time the
  // watershed takes, and the agents follow straight paths across the polygons either way.
  c.mergeRegionArea = 400;
  c.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  c.detailSampleDist = c.cs * 6;
  c.detailSampleMaxError = c.ch;
  rcCalcBounds(in.vertices.data(), static_cast<int>(in.vertices.size() / 3), c.bmin, c.bmax);
  // Headroom above the highest surface, so an agent standing on it has its height, and a cell
  // of margin around, so even a sliver of geometry gets a grid to fall on.
  c.bmax[1] += s.agent_height;
  for (int axis : {0, 2}) {
    c.bmin[axis] -= c.cs;
    c.bmax[axis] += c.cs;
  }
  rcCalcGridSize(c.bmin, c.bmax, c.cs, &c.width, &c.height);
  return c;
}

}  // namespace

std::vector<unsigned char> bake_nav_mesh(const NavBakeInput& in, std::string& error) {
  if (in.empty()) return {};
  rcContext ctx(false);
  rcConfig cfg = config_for(in);
  if (cfg.width > kMaxGridCells || cfg.height > kMaxGridCells) {
    error = fmt::format("the level is {} x {} cells of {} m, more than the {} a side a bake holds",
                        cfg.width, cfg.height, cfg.cs, kMaxGridCells);
    return {};
  }
  int nverts = static_cast<int>(in.vertices.size() / 3);
  int ntris = in.triangle_count();

  Heightfield solid(rcAllocHeightfield());
  if (!rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
    error = "could not make the bake grid";
    return {};
  }
  // Walkable by slope first, then each walkable triangle takes its own area; an obstacle's
  // triangles stay solid and unwalkable whatever their slope.
  std::vector<unsigned char> areas(ntris, 0);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, in.vertices.data(), nverts,
                          in.triangles.data(), ntris, areas.data());
  for (int i = 0; i < ntris; ++i)
    areas[i] = areas[i] && in.areas[i] != kNavObstacle ? recast_area(in.areas[i]) : 0;
  rcRasterizeTriangles(&ctx, in.vertices.data(), nverts, in.triangles.data(), areas.data(), ntris,
                       *solid, cfg.walkableClimb);
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  Compact chf(rcAllocCompactHeightfield());
  if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf) ||
      !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
      !rcBuildRegionsMonotone(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
    error = "could not build the walkable regions";
    return {};
  }
  Contours contours(rcAllocContourSet());
  PolyMesh pmesh(rcAllocPolyMesh());
  Detail dmesh(rcAllocPolyMeshDetail());
  if (!rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours) ||
      !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *pmesh) ||
      !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh)) {
    error = "could not build the navigation polygons";
    return {};
  }
  if (pmesh->npolys == 0) return {};
  if (pmesh->nverts >= 0xffff) {
    error = fmt::format("the mesh has {} corners, more than one tile indexes", pmesh->nverts);
    return {};
  }
  // A polygon's flags are the bit of its area, which query filters test against their mask.
  for (int i = 0; i < pmesh->npolys; ++i)
    pmesh->flags[i] = pmesh->areas[i] ? static_cast<unsigned short>(1u << (pmesh->areas[i] - 1)) : 0;

  std::vector<float> link_verts;
  std::vector<float> link_radii;
  std::vector<unsigned short> link_flags;
  std::vector<unsigned char> link_areas, link_dirs;
  std::vector<unsigned int> link_ids;
  for (size_t i = 0; i < in.links.size(); ++i) {
    const auto& l = in.links[i];
    link_verts.insert(link_verts.end(), {l.start.x, l.start.y, l.start.z, l.end.x, l.end.y, l.end.z});
    link_radii.push_back(in.settings.agent_radius);
    link_flags.push_back(static_cast<unsigned short>(1u << l.area));
    link_areas.push_back(recast_area(l.area));
    link_dirs.push_back(l.two_way ? DT_OFFMESH_CON_BIDIR : 0);
    link_ids.push_back(static_cast<unsigned int>(i));
  }

  dtNavMeshCreateParams p{};
  p.verts = pmesh->verts;
  p.vertCount = pmesh->nverts;
  p.polys = pmesh->polys;
  p.polyAreas = pmesh->areas;
  p.polyFlags = pmesh->flags;
  p.polyCount = pmesh->npolys;
  p.nvp = pmesh->nvp;
  p.detailMeshes = dmesh->meshes;
  p.detailVerts = dmesh->verts;
  p.detailVertsCount = dmesh->nverts;
  p.detailTris = dmesh->tris;
  p.detailTriCount = dmesh->ntris;
  p.offMeshConVerts = link_verts.data();
  p.offMeshConRad = link_radii.data();
  p.offMeshConFlags = link_flags.data();
  p.offMeshConAreas = link_areas.data();
  p.offMeshConDir = link_dirs.data();
  p.offMeshConUserID = link_ids.data();
  p.offMeshConCount = static_cast<int>(in.links.size());
  p.walkableHeight = in.settings.agent_height;
  p.walkableRadius = in.settings.agent_radius;
  p.walkableClimb = in.settings.step_height;
  std::memcpy(p.bmin, pmesh->bmin, sizeof p.bmin);
  std::memcpy(p.bmax, pmesh->bmax, sizeof p.bmax);
  p.cs = cfg.cs;
  p.ch = cfg.ch;
  p.buildBvTree = true;

  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&p, &data, &size)) {
    error = "Detour could not index the navigation polygons";
    return {};
  }
  std::vector<unsigned char> out(data, data + size);
  dtFree(data);
  return out;
}

}  // namespace hf
