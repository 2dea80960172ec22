#include "engine/nav/nav_graph.h"

#include <DetourCommon.h>

#include <algorithm>

#include "engine/nav/nav_mesh.h"

namespace hf {

namespace {

constexpr float kEstimateScale = 0.999f;  // as Detour's, so the two searches agree
// Reopening a polygon needs a strictly cheaper way in, so a search ends on its own; this is
// the backstop that makes the bound plain.
constexpr int kStepsPerNode = 4;

Vec3 vertex(const dtMeshTile& tile, const dtPoly& poly, int corner) {
  const float* v = &tile.verts[poly.verts[corner] * 3];
  return {v[0], v[1], v[2]};
}

const dtLink* link_to(const dtMeshTile& tile, const dtPoly& poly, dtPolyRef to) {
  for (unsigned i = poly.firstLink; i != DT_NULL_LINK; i = tile.links[i].next)
    if (tile.links[i].ref == to) return &tile.links[i];
  return nullptr;
}

// The way from `from` into `to`: an off-mesh link is entered and left at its end points, two
// polygons meet along their shared edge.
struct Ends {
  Vec3 left, right;
};
Ends portal_ends(const dtMeshTile& tile, dtPolyRef base, int from, int to) {
  const dtPoly& a = tile.polys[from];
  const dtPoly& b = tile.polys[to];
  const dtLink* link = link_to(tile, a, base + static_cast<dtPolyRef>(to));
  if (a.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) {
    Vec3 v = vertex(tile, a, link->edge);
    return {v, v};
  }
  if (b.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) {
    const dtLink* back = link_to(tile, b, base + static_cast<dtPolyRef>(from));
    Vec3 v = vertex(tile, b, back ? back->edge : 0);
    return {v, v};
  }
  return {vertex(tile, a, link->edge), vertex(tile, a, (link->edge + 1) % a.vertCount)};
}

}  // namespace

NavGraph::NavGraph(const dtNavMesh& mesh) {
  const dtMeshTile* tile = mesh.getTile(0);
  if (!tile || !tile->header) return;
  base_ = mesh.getPolyRefBase(tile);
  int n = polygons_ = tile->header->polyCount;
  first_link_.reserve(n + 1);
  flags_.reserve(n);
  for (int i = 0; i < n; ++i) {
    const dtPoly& poly = tile->polys[i];
    first_link_.push_back(static_cast<int>(links_.size()));
    flags_.push_back(poly.flags);
    for (unsigned k = poly.firstLink; k != DT_NULL_LINK; k = tile->links[k].next) {
      int to = index_of(tile->links[k].ref);
      if (to < 0) continue;
      Ends ends = portal_ends(*tile, base_, i, to);
      links_.push_back({to, (ends.left + ends.right) * 0.5f});
      portals_.push_back({ends.left, ends.right});
    }
  }
  first_link_.push_back(static_cast<int>(links_.size()));
  nodes_.resize(n);
  heap_.reserve(n);
}

int NavGraph::index_of(dtPolyRef ref) const {
  if (ref < base_ || ref - base_ >= static_cast<dtPolyRef>(polygons_)) return -1;
  return static_cast<int>(ref - base_);
}

const NavGraph::Portal* NavGraph::portal(dtPolyRef from, dtPolyRef to) const {
  int a = index_of(from), b = index_of(to);
  if (a < 0 || b < 0) return nullptr;
  for (int k = first_link_[a]; k < first_link_[a + 1]; ++k)
    if (links_[k].to == b) return &portals_[k];
  return nullptr;
}

NavGraph::Node& NavGraph::touch(int poly) const {
  Node& node = nodes_[poly];
  if (node.search != search_) node = {0, 0, {0, 0, 0}, -1, -1, search_};
  return node;
}

NavSearch NavGraph::search(dtPolyRef start_ref, Vec3 start, dtPolyRef end_ref, Vec3 end, unsigned area_mask,
                           dtPolyRef* path, int max_path) const {
  int from = index_of(start_ref), to = index_of(end_ref);
  if (from < 0 || to < 0 || max_path <= 0) return {};
  if (from == to) {
    path[0] = start_ref;
    return {1, true};
  }
  if (++search_ == 0) {  // the stamps wrapped: forget them all
    for (Node& node : nodes_) node.search = 0;
    search_ = 1;
  }
  heap_.clear();
  int touched = 1;
  Node& first = touch(from);
  first.pos = start;
  first.total = glm::distance(start, end) * kEstimateScale;
  heap_push(from);
  int best = from;
  float best_estimate = first.total;
  const int max_steps = kNavSearchNodes * kStepsPerNode;
  // In a corridor the polygon just reached is mostly the cheapest of all: it is taken next
  // without its trip through the heap, when it is cheaper than anything the heap holds.
  // Strictly cheaper, so the order is the heap's own.
  int held = -1;
  for (int steps = 0; (held >= 0 || !heap_.empty()) && steps < max_steps; ++steps) {
    int at = held >= 0 ? held : heap_pop();
    held = -1;
    const Node& current = nodes_[at];
    if (at == to) {
      best = at;
      break;
    }
    int cheapest = -1;  // of the polygons opened by this step
    for (int k = first_link_[at]; k < first_link_[at + 1]; ++k) {
      int next = links_[k].to;
      if (next == current.parent || !(flags_[next] & area_mask)) continue;
      bool fresh = nodes_[next].search != search_;
      if (fresh && touched == kNavSearchNodes) continue;  // out of nodes, as Detour's pool runs out
      Node& neighbour = touch(next);
      if (fresh) {
        ++touched;
        neighbour.pos = links_[k].mid;
      }
      float cost = current.cost + glm::distance(current.pos, neighbour.pos);
      float estimate = 0;
      if (next == to) cost += glm::distance(neighbour.pos, end);
      else estimate = glm::distance(neighbour.pos, end) * kEstimateScale;
      float total = cost + estimate;
      if (!fresh && total >= neighbour.total) continue;
      neighbour.parent = at;
      neighbour.cost = cost;
      neighbour.total = total;
      if (neighbour.heap_at >= 0) {
        bubble_up(neighbour.heap_at, next);
      } else if (next != cheapest) {
        int spare = next;
        if (cheapest < 0 || total < nodes_[cheapest].total) std::swap(cheapest, spare);
        if (spare >= 0) heap_push(spare);
      }
      if (estimate < best_estimate) {
        best_estimate = estimate;
        best = next;
      }
    }
    if (cheapest < 0) continue;
    if (heap_.empty() || nodes_[cheapest].total < nodes_[heap_.front()].total) held = cheapest;
    else heap_push(cheapest);
  }
  int length = 0;
  for (int p = best; p >= 0; p = nodes_[p].parent) ++length;
  int tail = best;
  for (int skip = length - max_path; skip > 0; --skip) tail = nodes_[tail].parent;
  int count = std::min(length, max_path);
  for (int i = count - 1, p = tail; i >= 0; --i, p = nodes_[p].parent) path[i] = base_ + static_cast<dtPolyRef>(p);
  return {count, tail == to};
}

bool NavGraph::straight_path(Vec3 start, Vec3 end, const dtPolyRef* path, int count, int max_corners,
                             std::vector<Vec3>& corners) const {
  corners.clear();
  corners.reserve(static_cast<std::size_t>(std::max(max_corners, 0)));
  // False when the list is full; a corner where the last one stands is not a new one.
  auto add = [&](Vec3 p) {
    if (!corners.empty() && dtVequal(&corners.back().x, &p.x)) return true;
    if (static_cast<int>(corners.size()) == max_corners) return false;
    corners.push_back(p);
    return true;
  };
  if (count <= 0 || !add(start)) return false;
  // The portals along the path once, the end last: the funnel goes back over them at each corner.
  portals_on_path_.clear();
  for (int i = 0; i + 1 < count; ++i) {
    const Portal* p = portal(path[i], path[i + 1]);
    if (!p) return false;  // not a run of neighbours
    portals_on_path_.push_back(*p);
  }
  portals_on_path_.push_back({end, end});
  Vec3 apex = start, left = start, right = start;
  int apex_at = 0, left_at = 0, right_at = 0;
  for (int i = 0; i < count; ++i) {
    const Vec3& l = portals_on_path_[i].left;
    const Vec3& r = portals_on_path_[i].right;
    float t;
    if (i == 0 && count > 1 && dtDistancePtSegSqr2D(&apex.x, &l.x, &r.x, t) < 0.001f * 0.001f) continue;
    // The funnel narrows on each side until the other side crosses it; then the crossed
    // side's corner is a corner of the path and the funnel starts again from there.
    bool restart = false;
    if (dtTriArea2D(&apex.x, &right.x, &r.x) <= 0) {
      if (dtVequal(&apex.x, &right.x) || dtTriArea2D(&apex.x, &left.x, &r.x) > 0) {
        right = r;
        right_at = i;
      } else {
        apex = left;
        apex_at = left_at;
        restart = true;
      }
    }
    if (!restart && dtTriArea2D(&apex.x, &left.x, &l.x) >= 0) {
      if (dtVequal(&apex.x, &left.x) || dtTriArea2D(&apex.x, &right.x, &l.x) < 0) {
        left = l;
        left_at = i;
      } else {
        apex = right;
        apex_at = right_at;
        restart = true;
      }
    }
    if (restart) {
      if (!add(apex)) return false;
      left = right = apex;
      left_at = right_at = i = apex_at;
    }
  }
  return add(end);
}

void NavGraph::heap_push(int poly) const {
  heap_.push_back(poly);
  bubble_up(static_cast<int>(heap_.size()) - 1, poly);
}

int NavGraph::heap_pop() const {
  int top = heap_.front();
  nodes_[top].heap_at = -1;
  int last = heap_.back();
  heap_.pop_back();
  if (!heap_.empty()) trickle_down(0, last);
  return top;
}

void NavGraph::bubble_up(int at, int poly) const {
  float total = nodes_[poly].total;
  while (at > 0) {
    int parent = (at - 1) / 2;
    if (nodes_[heap_[parent]].total <= total) break;
    heap_[at] = heap_[parent];
    nodes_[heap_[at]].heap_at = at;
    at = parent;
  }
  heap_[at] = poly;
  nodes_[poly].heap_at = at;
}

// Down to a leaf along the cheaper children, then back up: the order Detour's heap keeps, so
// equal totals come out as they do there.
void NavGraph::trickle_down(int at, int poly) const {
  int size = static_cast<int>(heap_.size());
  for (int child = at * 2 + 1; child < size; child = at * 2 + 1) {
    if (child + 1 < size && nodes_[heap_[child]].total > nodes_[heap_[child + 1]].total) ++child;
    heap_[at] = heap_[child];
    nodes_[heap_[at]].heap_at = at;
    at = child;
  }
  bubble_up(at, poly);
}

}  // namespace hf
