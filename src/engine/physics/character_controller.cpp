#include "engine/physics/character_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/physics_world.h"

namespace hf {

namespace {
constexpr int kSlideIterations = 4;
constexpr float kTiny = 1e-6f;
}  // namespace

// One call of move(): sweeps of the capsule from its centre. The move goes up (by the rise
// plus the step offset), then sideways with slides, then down again (by the fall plus the
// step), which is what lets a walk climb steps without climbing walls.
class CharacterController::Mover {
 public:
  struct Hit {
    Collider* collider;
    Vec3 point;
    Vec3 normal;
  };
  struct Outcome {
    Vec3 center;
    CollisionFlags flags;
    std::vector<Hit> hits;
    bool landed_steep = false;
  };

  Mover(const CharacterController& cc, const detail::PhysicsWorld& world, const ShapePiece& piece)
      : cc_(cc),
        world_(world),
        shape_(std::max(piece.radius, 1e-4f), 2 * piece.half_segment),
        walkable_(std::cos(glm::radians(std::clamp(cc.slope_limit(), 0.0f, 90.0f))) - 1e-4f),
        accept_([this](const Collider& c) { return &c != &cc_ && !c.is_trigger() && world_.may_touch(cc_, c); }) {}

  Outcome attempt(Vec3 center, Vec3 displacement, float step) const {
    Outcome out{center, {}, {}};
    float rise = std::max(displacement.y, 0.0f);
    float lifted = climb(out, rise + step);
    slide(out, {displacement.x, 0, displacement.z});
    descend(out, std::max(-displacement.y, 0.0f) + std::max(0.0f, lifted - rise));
    return out;
  }

  // Out of anything the capsule overlaps (it was teleported, or something moved into it).
  Vec3 depenetrate(Vec3 center) const {
    for (int i = 0; i < kSlideIterations; ++i) {
      Vec3 push = world_.penetration_push(shape_, Pose{center}, accept_);
      if (glm::length(push) < 1e-5f) break;
      center += push;
    }
    return center;
  }

 private:
  std::optional<detail::RawHit> sweep(Vec3 from, Vec3 to) const {
    return world_.sweep(shape_, Pose{from}, to, accept_);
  }

  // How far to go towards a hit so that the skin stays between us and the surface.
  float travel_to(const detail::RawHit& hit, Vec3 dir, float length) const {
    float facing = std::max(-glm::dot(hit.normal, dir), 0.1f);
    return std::max(0.0f, hit.fraction * length - cc_.skin_width() / facing);
  }

  bool walkable(Vec3 normal) const { return normal.y >= walkable_; }

  float climb(Outcome& out, float up) const {
    if (up <= kTiny) return 0;
    auto hit = sweep(out.center, out.center + Vec3{0, up, 0});
    float travel = up;
    if (hit) {
      travel = travel_to(*hit, {0, 1, 0}, up);
      out.flags.above = true;
      out.hits.push_back({hit->collider, hit->point, hit->normal});
    }
    out.center.y += travel;
    return travel;
  }

  void slide(Outcome& out, Vec3 motion) const {
    Vec3 wanted = motion;
    for (int i = 0; i < kSlideIterations && glm::length(motion) > kTiny; ++i) {
      auto hit = sweep(out.center, out.center + motion);
      if (!hit) {
        out.center += motion;
        return;
      }
      float length = glm::length(motion);
      Vec3 dir = motion / length;
      float travel = travel_to(*hit, dir, length);
      out.center += dir * travel;
      out.hits.push_back({hit->collider, hit->point, hit->normal});
      Vec3 n = hit->normal;
      if (n.y < -0.1f)
        out.flags.above = true;
      else
        out.flags.sides = true;
      // Too steep to walk up: slide along it as along a wall, never up it.
      if (!walkable(n)) {
        n.y = 0;
        if (glm::length(n) < kTiny) return;
        n = glm::normalize(n);
      }
      Vec3 rest = dir * (length - travel);
      motion = rest - n * glm::dot(rest, n);
      if (glm::dot(motion, wanted) <= 0) return;  // pushed back the way we came: stop
    }
  }

  void descend(Outcome& out, float down) const {
    Vec3 motion{0, -down, 0};
    for (int i = 0; i < kSlideIterations && glm::length(motion) > kTiny; ++i) {
      auto hit = sweep(out.center, out.center + motion);
      if (!hit) {
        out.center += motion;
        out.landed_steep = false;
        return;
      }
      float length = glm::length(motion);
      Vec3 dir = motion / length;
      float travel = travel_to(*hit, dir, length);
      out.center += dir * travel;
      out.hits.push_back({hit->collider, hit->point, hit->normal});
      if (walkable(hit->normal)) {
        out.flags.below = true;
        out.landed_steep = false;
        return;
      }
      // A steep face underfoot: slide down it.
      out.landed_steep = true;
      out.flags.sides = true;
      Vec3 rest = dir * (length - travel);
      motion = rest - hit->normal * glm::dot(rest, hit->normal);
    }
  }

  const CharacterController& cc_;
  const detail::PhysicsWorld& world_;
  btCapsuleShape shape_;
  float walkable_;  // the least upward normal that still counts as ground
  detail::ColliderFilter accept_;
};

CollisionFlags CharacterController::move(Vec3 displacement) {
  PhysicsSystem& physics = PhysicsSystem::current();
  physics.sync();
  if (!in_world()) return flags_ = {};
  Transform& t = transform();
  Vec3 start = t.position();
  ShapePiece piece = pieces().front();
  Vec3 offset = t.rotation() * piece.center;
  Mover mover(*this, physics.world(), piece);

  Vec3 from = mover.depenetrate(start + offset);
  bool walking = glm::length(Vec2{displacement.x, displacement.z}) > kTiny;
  bool stepping = step_offset_ > 0 && walking && displacement.y <= 0;
  Mover::Outcome out = mover.attempt(from, displacement, stepping ? step_offset_ : 0);
  // The step put us on a face too steep to stand on: that was a slope, not a step.
  if (stepping && out.landed_steep) out = mover.attempt(from, displacement, 0);
  Vec3 end = mover.depenetrate(out.center) - offset;

  t.set_position(end);
  flags_ = out.flags;
  double dt = delta_time();
  velocity_ = dt > 0 ? (end - start) / static_cast<float>(dt) : Vec3(0);

  float length = glm::length(displacement);
  Vec3 direction = length > kTiny ? displacement / length : Vec3(0);
  std::vector<Collider*> told;
  std::vector<Ref<Component>> listeners;
  for (auto& c : object().components()) listeners.emplace_back(c.get());
  for (const Mover::Hit& h : out.hits) {
    if (std::find(told.begin(), told.end(), h.collider) != told.end()) continue;
    told.push_back(h.collider);
    ControllerHit hit{this, h.collider, h.collider->attached_rigidbody(), &h.collider->object(),
                      h.point, h.normal, direction, length};
    for (auto& r : listeners)
      if (Component* c = r.get(); c && c->is_active_and_enabled()) c->on_controller_hit(hit);
  }
  return flags_;
}

void CharacterController::set_radius(float r) {
  radius_ = r;
  shape_changed();
}

void CharacterController::set_height(float h) {
  height_ = h;
  shape_changed();
}

void CharacterController::set_center(Vec3 c) {
  center_ = c;
  shape_changed();
}

std::vector<ShapePiece> CharacterController::make_pieces(Vec3 scale) const {
  return {capsule_piece(center_, radius_, height_, 1, scale)};
}

void CharacterController::describe(Describe<CharacterController>& d) {
  d.field("radius", &CharacterController::radius_);
  d.field("height", &CharacterController::height_);
  d.field("center", &CharacterController::center_);
  d.field("slopeLimit", &CharacterController::slope_limit_);
  d.field("stepOffset", &CharacterController::step_offset_);
  d.field("skinWidth", &CharacterController::skin_width_);
}

HF_COMPONENT(CharacterController, "CharacterController")

}  // namespace hf
