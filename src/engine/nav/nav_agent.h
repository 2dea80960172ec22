#pragma once
// A navigation agent: walks its object over the scene's navigation mesh to a destination.
// Setting a destination plans the path at once (`path_pending()` is always false on return:
// status and remaining distance are valid straight away). Each frame, in `after_update`, the
// agent steers along the straight path (Detour's corridor), accelerating towards its speed,
// turning at its angular speed, slowing to stand at its stopping distance from the end,
// pushed apart from agents it overlaps, and moves its object; it never leaves the mesh. Once it
// stands at its stopping distance from the end (or at the end) it has arrived and lets the
// path go. An off-mesh link on the path is crossed in a straight line at the agent's speed.
//   - {type: NavMeshAgent, speed: 2, angularSpeed: 240, acceleration: 8, stoppingDistance: 0.2}
// Its object's position is its feet on the mesh; moving the object from outside puts the
// agent there (snapped to the mesh), keeping its destination.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_path_length.h"

class dtPathCorridor;
class dtQueryFilter;

namespace hf {

class NavMeshAgent final : public Component {
 public:
  NavMeshAgent();
  ~NavMeshAgent() override;

  float speed = 3.5f;              // m/s
  float angularSpeed = 120;        // degrees per second
  float acceleration = 8;          // m/s²
  float stoppingDistance = 0;      // stands this far from the end of its path
  // Braking closes the gap to the stopping point a fraction a frame, so the last of it can be a
  // rounding error that never goes: within this of the stopping point the agent is there.
  static constexpr float kStopTolerance = 1e-3f;
  float radius = 0.5f;             // how close other agents come
  float height = 2;
  int areaMask = static_cast<int>(kAllNavAreas);  // the areas its paths may cross

  // Plans a path to `target` now. False, with status invalid and no path, when the agent or
  // the target is off the mesh or nothing leads there; a partial path ends as near as it gets.
  bool set_destination(Vec3 target);
  std::optional<Vec3> destination() const;
  void stop() { stopped_ = true; }  // stands where it is, keeping the path
  void resume() { stopped_ = false; }
  bool is_stopped() const { return stopped_; }
  void reset_path();

  bool has_path() const { return has_path_; }
  bool path_pending() const { return false; }
  NavPathStatus path_status() const { return status_; }
  // Along the path from where it stands to its end; 0 with no path.
  float remaining_distance() const;
  // The same, or `cap` when it is at least that: a far end is known to be at least as far as
  // the straight line to it, without walking the path.
  float remaining_distance_up_to(float cap) const;
  Vec3 velocity() const { return velocity_; }
  // Where the agent is on the mesh (its object's position once it has moved there).
  Vec3 next_position() const;
  bool on_mesh() const;
  // Moves by `offset` along the mesh, stopped at its edges, at once.
  void move(Vec3 offset);
  // Puts the agent at `position` (snapped to the mesh), keeping its destination.
  bool warp(Vec3 position);

  bool on_off_mesh_link() const { return link_.has_value(); }
  Vec3 link_start() const { return link_ ? link_->start : Vec3{0, 0, 0}; }
  Vec3 link_end() const { return link_ ? link_->end : Vec3{0, 0, 0}; }

  void on_enable() override;
  void on_disable() override;

  // One frame of steering (the navigation system calls it), keeping clear of `agents` (those
  // near enough to overlap it; any others are passed over).
  void step(float dt, const std::vector<NavMeshAgent*>& agents);
  // Where it last put its object: what other agents keep clear of.
  Vec3 stands_at() const { return written_; }
  // Its object was put elsewhere since, from outside: its next step starts again from there.
  bool moved_from_outside() const;

  static void describe(Describe<NavMeshAgent>& d);

 private:
  struct Link {
    Vec3 start, end;
    float travelled = 0;
  };
  const NavMesh& mesh() const;
  bool place_on_mesh(Vec3 position);
  bool replan();
  void write_position(Vec3 p);
  Vec3 separation(const std::vector<NavMeshAgent*>& agents) const;
  void turn_towards(Vec3 direction, float dt);
  void cross_link(float dt);
  // Moves the corridor's start towards `target` along the mesh (Detour's movePosition).
  void move_corridor(Vec3 target, const dtQueryFilter& filter);

  std::unique_ptr<dtPathCorridor> corridor_;
  std::uint64_t placed_on_ = 0;  // the id of the mesh the corridor belongs to
  bool has_path_ = false;
  bool stopped_ = false;
  NavPathStatus status_ = NavPathStatus::complete;
  std::optional<Vec3> destination_;
  Vec3 velocity_{0, 0, 0};
  Vec3 written_{0, 0, 0};  // where it last put its object
  std::optional<Link> link_;
  mutable NavPathLength length_;  // what remaining_distance() keeps between asks
  std::vector<std::uint32_t> kept_path_;  // the corridor, while its start is moved
};

}  // namespace hf
