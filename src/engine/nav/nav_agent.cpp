#include "engine/nav/nav_agent.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_graph.h"
#include "engine/nav/navigation_system.h"

namespace hf {

namespace {
constexpr int kSteerCorners = 4;
// Within this of the end of its path an agent has arrived, and lets the path go.
constexpr float kArrived = 0.05f;

const float* f(const Vec3& v) { return &v.x; }
Vec3 v3(const float* p) { return {p[0], p[1], p[2]}; }
Vec3 flat(Vec3 v) { return {v.x, 0, v.z}; }
}  // namespace

NavMeshAgent::NavMeshAgent() : corridor_(std::make_unique<dtPathCorridor>()) {
  corridor_->init(kNavMaxPathPolys);
}
NavMeshAgent::~NavMeshAgent() = default;

const NavMesh& NavMeshAgent::mesh() const { return NavigationSystem::current().mesh(); }

bool NavMeshAgent::on_mesh() const { return placed_on_ && placed_on_ == mesh().id() && corridor_->getPathCount() > 0; }

void NavMeshAgent::on_enable() {
  NavigationSystem::current().add(*this);
  place_on_mesh(transform().position());
}

void NavMeshAgent::on_disable() {
  if (NavigationSystem* n = NavigationSystem::find()) n->remove(*this);
  velocity_ = {0, 0, 0};
  link_.reset();
}

bool NavMeshAgent::place_on_mesh(Vec3 position) {
  const NavMesh& m = mesh();
  placed_on_ = 0;
  length_.forget();
  Vec3 snapped;
  dtPolyRef ref = m.snap(position, nav_filter(static_cast<unsigned>(areaMask)), snapped);
  if (!ref) return false;
  corridor_->reset(ref, f(snapped));
  placed_on_ = m.id();
  write_position(snapped);
  return true;
}

void NavMeshAgent::write_position(Vec3 p) {
  written_ = p;
  transform().set_position(p);
}

Vec3 NavMeshAgent::next_position() const { return on_mesh() ? v3(corridor_->getPos()) : transform().position(); }

std::optional<Vec3> NavMeshAgent::destination() const { return destination_; }

void NavMeshAgent::reset_path() {
  destination_.reset();
  has_path_ = false;
  status_ = NavPathStatus::complete;
  if (on_mesh()) corridor_->reset(corridor_->getFirstPoly(), corridor_->getPos());
}

bool NavMeshAgent::set_destination(Vec3 target) {
  destination_ = target;
  return replan();
}

bool NavMeshAgent::replan() {
  has_path_ = false;
  status_ = NavPathStatus::invalid;
  if (!on_mesh() && !place_on_mesh(transform().position())) return false;
  const NavMesh& m = mesh();
  dtQueryFilter filter = nav_filter(static_cast<unsigned>(areaMask));
  Vec3 end;
  dtPolyRef end_ref = m.snap(*destination_, filter, end);
  if (!end_ref) return false;
  // A target that moved within the polygon the path already ends in needs no new search.
  if (corridor_->getLastPoly() == end_ref && corridor_->getPathCount() > 1 && !link_) {
    corridor_->moveTargetPosition(f(end), m.query(), &filter);
    has_path_ = true;
    status_ = NavPathStatus::complete;
    return true;
  }
  dtPolyRef path[kNavMaxPathPolys];
  NavSearch search = m.graph().search(corridor_->getFirstPoly(), v3(corridor_->getPos()), end_ref, end,
                                      filter.getIncludeFlags(), path, kNavMaxPathPolys);
  int count = search.count;
  if (count == 0) return false;
  bool partial = !search.reached;
  if (partial) m.query()->closestPointOnPoly(path[count - 1], f(end), &end.x, nullptr);
  corridor_->setCorridor(f(end), path, count);
  has_path_ = true;
  status_ = partial ? NavPathStatus::partial : NavPathStatus::complete;
  return true;
}

float NavMeshAgent::remaining_distance() const {
  if (!has_path_ || !on_mesh()) return 0;
  dtQueryFilter filter = nav_filter(static_cast<unsigned>(areaMask));
  float ahead = length_.measure(*corridor_, *mesh().query(), filter);
  if (!link_) return ahead;
  // On a link the corridor already stands at its end.
  Vec3 at = link_->start + glm::normalize(link_->end - link_->start) * link_->travelled;
  return glm::distance(at, link_->end) + ahead;
}

float NavMeshAgent::remaining_distance_up_to(float cap) const {
  if (!has_path_ || !on_mesh()) return 0;
  // The way along the path is never shorter than the straight line to its end.
  if (glm::distance(v3(corridor_->getPos()), v3(corridor_->getTarget())) >= cap) return cap;
  return std::min(remaining_distance(), cap);
}

void NavMeshAgent::move(Vec3 offset) {
  if (!on_mesh() || link_) return;
  dtQueryFilter filter = nav_filter(static_cast<unsigned>(areaMask));
  Vec3 target = v3(corridor_->getPos()) + offset;
  move_corridor(target, filter);
  write_position(v3(corridor_->getPos()));
}

// Detour's movePosition walks the mesh, then looks through the whole corridor for the polygons
// walked, even when the walk never left the polygon the agent stands in: nearly every frame,
// and on a long path most of an agent's cost. That case is settled here with the same answer
// (the walk ends at the target, its height taken from that polygon, and the corridor stays,
// unless it comes back to that polygon further on, which Detour's merge would cut short).
void NavMeshAgent::move_corridor(Vec3 target, const dtQueryFilter& filter) {
  const NavMesh& m = mesh();
  dtPolyRef first = corridor_->getFirstPoly();
  const dtPolyRef* path = corridor_->getPath();
  const dtPolyRef* path_end = path + corridor_->getPathCount();
  const dtMeshTile* tile = nullptr;
  const dtPoly* poly = nullptr;
  if (std::find(path + 1, path_end, first) == path_end &&
      dtStatusSucceed(m.detour()->getTileAndPolyByRef(first, &tile, &poly))) {
    float verts[DT_VERTS_PER_POLYGON * 3];
    for (int i = 0; i < poly->vertCount; ++i) dtVcopy(&verts[i * 3], &tile->verts[poly->verts[i] * 3]);
    if (dtPointInPolygon(f(target), verts, poly->vertCount)) {
      float h = corridor_->getPos()[1];
      m.query()->getPolyHeight(first, f(target), &h);
      Vec3 at{target.x, h, target.z};
      Vec3 end = v3(corridor_->getTarget());
      kept_path_.assign(path, path_end);
      corridor_->reset(first, f(at));
      corridor_->setCorridor(f(end), kept_path_.data(), static_cast<int>(kept_path_.size()));
      return;
    }
  }
  corridor_->movePosition(f(target), m.query(), &filter);
}

bool NavMeshAgent::warp(Vec3 position) {
  link_.reset();
  velocity_ = {0, 0, 0};
  if (!place_on_mesh(position)) return false;
  if (destination_) replan();
  return true;
}

Vec3 NavMeshAgent::separation(const std::vector<NavMeshAgent*>& agents) const {
  Vec3 push{0, 0, 0};
  Vec3 here = flat(written_);
  for (const NavMeshAgent* other : agents) {
    if (other == this) continue;
    Vec3 d = here - flat(other->written_);
    float reach = radius + other->radius;
    float dist2 = glm::dot(d, d);
    if (dist2 >= reach * reach || std::abs(written_.y - other->written_.y) > height) continue;
    float dist = std::sqrt(dist2);
    // Two agents on the very same spot part along a fixed direction, so runs repeat.
    Vec3 away = dist > 1e-4f ? d / dist : (this < other ? Vec3{1, 0, 0} : Vec3{-1, 0, 0});
    push += away * (reach - dist) * 0.5f;
  }
  return push;
}

void NavMeshAgent::turn_towards(Vec3 direction, float dt) {
  direction = flat(direction);
  if (glm::dot(direction, direction) < 1e-6f) return;
  Quat want = look_rotation(glm::normalize(direction));
  Quat have = transform().rotation();
  float angle = angle_between(have, want);
  float step = angularSpeed * dt;
  transform().set_rotation(angle <= step ? want : slerp(have, want, step / angle));
}

void NavMeshAgent::cross_link(float dt) {
  Vec3 along = link_->end - link_->start;
  float length = glm::length(along);
  link_->travelled += speed * dt;
  if (link_->travelled >= length) {
    Vec3 end = link_->end;
    link_.reset();
    corridor_->reset(corridor_->getFirstPoly(), f(end));
    write_position(end);
    if (destination_) replan();
    return;
  }
  Vec3 dir = along / length;
  velocity_ = dir * speed;
  turn_towards(dir, dt);
  write_position(link_->start + dir * link_->travelled);
}

bool NavMeshAgent::moved_from_outside() const { return glm::distance(transform().position(), written_) > 1e-3f; }

void NavMeshAgent::step(float dt, const std::vector<NavMeshAgent*>& agents) {
  if (dt <= 0) return;
  if (!on_mesh()) {
    velocity_ = {0, 0, 0};
    if (!place_on_mesh(transform().position())) return;
  }
  // Moved from outside (a teleport, a script): start again from there.
  if (moved_from_outside() && !warp(transform().position())) return;
  if (link_) {
    if (!stopped_) cross_link(dt);
    return;
  }
  const NavMesh& m = mesh();
  dtQueryFilter filter = nav_filter(static_cast<unsigned>(areaMask));
  Vec3 desired{0, 0, 0};
  float braking_limit = has_path_ ? speed + acceleration : 0;  // no path: coasting to a stand
  if (has_path_ && !stopped_) {
    float corners[kSteerCorners * 3];
    unsigned char flags[kSteerCorners];
    dtPolyRef polys[kSteerCorners];
    int n = corridor_->findCorners(corners, flags, polys, kSteerCorners, m.query(), &filter);
    Vec3 pos = v3(corridor_->getPos());
    // The way along the next few corners: all of what is left when they reach the end, else
    // at least that much (enough to steer and brake by, at a fraction of the whole path's cost).
    float left = 0;
    Vec3 at = pos;
    for (int i = 0; i < n; ++i) {
      left += glm::distance(at, v3(&corners[i * 3]));
      at = v3(&corners[i * 3]);
    }
    if (n == 0 || left <= kArrived) {
      has_path_ = false;  // arrived
    } else if (left > stoppingDistance + kStopTolerance) {
      Vec3 corner = v3(corners);
      if ((flags[0] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) &&
          glm::length(flat(corner - pos)) <= std::max(radius, speed * dt)) {
        dtPolyRef refs[2];
        Vec3 start, end;
        if (corridor_->moveOverOffmeshConnection(polys[0], refs, &start.x, &end.x, m.query())) {
          link_ = Link{start, end, 0};
          cross_link(dt);
          return;
        }
      }
      Vec3 to = flat(corner - pos);
      float dist = glm::length(to);
      // Braking in time to stand at the stopping point, and never past it.
      float room = left - stoppingDistance;
      braking_limit = std::min(room / dt, std::sqrt(2 * std::max(acceleration, 0.1f) * room));
      float want = std::min(speed, braking_limit);
      if (dist > 1e-5f) desired = to / dist * want;
    } else {
      has_path_ = false;  // arrived, at its stopping distance
      braking_limit = 0;
    }
  }
  Vec3 change = desired - velocity_;
  float most = acceleration * dt;
  if (float c = glm::length(change); c > most) change *= most / c;
  velocity_ = stopped_ ? Vec3{0, 0, 0} : velocity_ + change;
  if (float v = glm::length(velocity_); v > braking_limit) velocity_ *= braking_limit / v;
  Vec3 target = v3(corridor_->getPos()) + velocity_ * dt + separation(agents);
  Vec3 before = v3(corridor_->getPos());
  if (glm::distance(target, before) > 1e-6f) {
    move_corridor(target, filter);
    Vec3 after = v3(corridor_->getPos());
    velocity_ = flat(after - before) / dt;
    write_position(after);
  }
  turn_towards(velocity_, dt);
}

void NavMeshAgent::describe(Describe<NavMeshAgent>& d) {
  d.field("speed", &NavMeshAgent::speed).min(0);
  d.field("angularSpeed", &NavMeshAgent::angularSpeed).min(0);
  d.field("acceleration", &NavMeshAgent::acceleration).min(0);
  d.field("stoppingDistance", &NavMeshAgent::stoppingDistance).min(0);
  d.field("radius", &NavMeshAgent::radius).above(0);
  d.field("height", &NavMeshAgent::height).above(0);
  d.field("areaMask", &NavMeshAgent::areaMask);
  d.op("Stop", &NavMeshAgent::stop);
  d.op("Resume", &NavMeshAgent::resume);
}

HF_COMPONENT(NavMeshAgent, "NavMeshAgent")

}  // namespace hf
