#pragma once
// The polygons of a baked tile as a flat graph, for path queries. Detour's own search and
// string pulling ask the mesh for each polygon and work out each portal again at every step;
// here the links, their portals and the polygons' flags are read once when the mesh is made,
// and a query walks plain arrays. Both are Detour's step for step, so they find the polygons
// and corners Detour would: the search is its A* (a polygon is entered at the middle of the
// portal it was first reached through, a step costs its length, the estimate is the straight
// line to the end scaled by 0.999, the open list is the same binary heap, neighbours come in
// the tile's link order; only polygons of exactly equal cost may come out of the open list in
// another order), the straight path its funnel over the same portals. A search
// touches at most kNavSearchNodes polygons and takes at most a few times that many steps, so
// it ends however the mesh is shaped. One query at a time: the scratch is the graph's own, as
// Detour's node pool belongs to its query object.
#include <DetourNavMesh.h>

#include <cstdint>
#include <vector>

#include "engine/core/maths.h"

namespace hf {

struct NavSearch {
  int count = 0;         // polygons written, from the start; 0 when the search failed
  bool reached = false;  // the last of them is the end polygon
};

class NavGraph {
 public:
  NavGraph() = default;
  explicit NavGraph(const dtNavMesh& mesh);

  // The cheapest run of polygons from `start_ref` (standing at `start`) to `end_ref`, over the
  // polygons whose flags meet `area_mask`; when the end is out of reach, the run to the
  // polygon the search got nearest to. At most `max_path` of them are written to `path`,
  // those nearest the start.
  NavSearch search(dtPolyRef start_ref, Vec3 start, dtPolyRef end_ref, Vec3 end, unsigned area_mask,
                   dtPolyRef* path, int max_path) const;
  // The corners of the shortest way from `start` to `end` through the polygons of `path`, in
  // order (both ends on the path's first and last polygons), at most `max_corners` of them.
  // False when they were cut short.
  bool straight_path(Vec3 start, Vec3 end, const dtPolyRef* path, int count, int max_corners,
                     std::vector<Vec3>& corners) const;

 private:
  struct Link {
    int to;     // the polygon it leads into
    Vec3 mid;   // the middle of the portal between them
  };
  struct Portal {
    Vec3 left, right;  // its ends as seen walking through it (one point into an off-mesh link)
  };
  struct Node {
    float cost, total;
    Vec3 pos;
    int parent;
    int heap_at;  // its place in the open heap while it is open
    std::uint32_t search;  // the search that last touched it; older means untouched
  };
  int index_of(dtPolyRef ref) const;
  const Portal* portal(dtPolyRef from, dtPolyRef to) const;
  Node& touch(int poly) const;
  void heap_push(int poly) const;
  int heap_pop() const;
  void bubble_up(int at, int poly) const;
  void trickle_down(int at, int poly) const;

  dtPolyRef base_ = 0;                   // the reference of polygon 0
  int polygons_ = 0;
  std::vector<int> first_link_;          // polygon i's links are [first_link_[i], first_link_[i + 1])
  std::vector<Link> links_;
  std::vector<Portal> portals_;          // one a link, alongside
  std::vector<unsigned short> flags_;

  // Scratch of the searches, kept between them so none allocates.
  mutable std::vector<Node> nodes_;
  mutable std::vector<int> heap_;
  mutable std::uint32_t search_ = 0;
  mutable std::vector<Portal> portals_on_path_;
};

}  // namespace hf
