#pragma once
// A baked navigation mesh and the queries on it. Points given to a query are first snapped
// to the mesh: the nearest polygon within kNavSnapExtents of the point (half sizes of a box
// around it, metres); a point farther from the mesh than that is off it and the query fails.
// Every query is bounded: a path search visits at most kNavSearchNodes polygons and a path
// holds at most kNavMaxPathPolys of them, so each ends, partly when the bound is reached.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/maths.h"
#include "engine/nav/nav_area.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace hf {

class NavGraph;

inline constexpr Vec3 kNavSnapExtents{1.0f, 2.0f, 1.0f};
constexpr int kNavSearchNodes = 8192;
constexpr int kNavMaxPathPolys = 1024;
constexpr int kNavMaxCorners = 256;

enum class NavPathStatus { complete, partial, invalid };

struct NavPath {
  bool found = false;  // some way towards the end exists (complete or partial)
  NavPathStatus status = NavPathStatus::invalid;
  std::vector<Vec3> corners;  // the straight path, start to end (or as near as it gets)
  float length() const;
};

struct NavRayHit {
  bool hit = false;       // an edge of the mesh stands between the points
  Vec3 position{0, 0, 0}; // where the ray stopped (the end when nothing was hit)
  Vec3 normal{0, 0, 0};   // of the edge that was hit
};

class NavMesh {
 public:
  // An empty mesh: every query fails.
  NavMesh();
  // The mesh of one baked Detour tile; empty when `tile` is empty or not a tile.
  explicit NavMesh(const std::vector<unsigned char>& tile);
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;

  bool empty() const { return !query_; }
  // Unique in the run, so agents know a mesh made again from one they stood on.
  std::uint64_t id() const { return id_; }
  int polygon_count() const;

  // The nearest point of the mesh within kNavSnapExtents of `p`.
  std::optional<Vec3> nearest_point(Vec3 p, unsigned area_mask = kAllNavAreas) const;
  NavPath find_path(Vec3 from, Vec3 to, unsigned area_mask = kAllNavAreas) const;
  // Walks the mesh's surface in a straight line from `from` towards `to`; a start off the
  // mesh counts as a hit there.
  NavRayHit raycast(Vec3 from, Vec3 to, unsigned area_mask = kAllNavAreas) const;

  // For agents.
  dtNavMesh* detour() const { return mesh_.get(); }
  dtNavMeshQuery* query() const { return query_.get(); }
  // The path search over the mesh's polygons (only on a mesh that is not empty).
  const NavGraph& graph() const { return *graph_; }
  // Polygon id and snapped point, or 0.
  std::uint64_t snap(Vec3 p, const dtQueryFilter& filter, Vec3& snapped) const;

 private:
  struct MeshFree { void operator()(dtNavMesh*) const; };
  struct QueryFree { void operator()(dtNavMeshQuery*) const; };
  std::unique_ptr<dtNavMesh, MeshFree> mesh_;
  std::unique_ptr<dtNavMeshQuery, QueryFree> query_;
  std::unique_ptr<NavGraph> graph_;
  std::uint64_t id_;
};

// A filter passing the polygons of the areas in `mask`.
dtQueryFilter nav_filter(unsigned area_mask);

}  // namespace hf
