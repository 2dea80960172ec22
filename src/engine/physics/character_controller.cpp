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
// step), which is what lets a walk climb steps without climbing walls. The step's lift goes
// no higher than there is room for, above where the walk starts and where it is heading, so
// that a ceiling lower than the capsule plus a step is walked under rather than met edge-on.
// A walk that leaves the ground may go on down by up to the step offset to find it again
// (stairs downwards).
class CharacterController::Mover {
 public:
  struct Hit {
    Collider* collider;
    Vec3 point;
    Vec3 normal;
    Vec3 direction;  // of the sweep that met it
  };
  struct Outcome {
    Vec3 center;
    CollisionFlags flags;
    std::vector<Hit> hits;
    float lifted = 0;  // by the step, besides any rise asked for
    bool landed_steep = false;
    std::optional<float> support;  // height of what bears the capsule, when something does
  };

  Mover(const CharacterController& cc, const detail::PhysicsWorld& world, const ShapePiece& piece)
      : cc_(cc),
        world_(world),
        shape_(std::max(piece.radius, 1e-4f), 2 * piece.half_segment),
        head_(std::max(piece.radius, 1e-4f)),
        half_segment_(piece.half_segment),
        feet_below_center_(piece.half_segment + piece.radius),
        walkable_(std::cos(glm::radians(std::clamp(cc.slope_limit(), 0.0f, 90.0f))) - 1e-4f),
        accept_([this](const Collider& c) { return &c != &cc_ && !c.is_trigger() && world_.may_touch(cc_, c); }) {}

  Outcome attempt(Vec3 center, Vec3 displacement, float step) const {
    Outcome out{center, {}, {}};
    float rise = std::max(displacement.y, 0.0f);
    Vec3 across{displacement.x, 0, displacement.z};
    if (step > 0) step = std::min(step, room_ahead(center, across, step));
    float lifted = climb(out, rise + step);
    out.lifted = std::max(0.0f, lifted - rise);
    slide(out, across);
    descend(out, std::max(-displacement.y, 0.0f) + out.lifted);
    return out;
  }

  // Goes on down from where `out` ended, by at most `down`, to the ground: true (and `out`
  // moved there) if it was found.
  bool snap_down(Outcome& out, float down) const {
    Outcome below = out;
    below.hits.clear();
    descend(below, down);
    if (!below.flags.below) return false;
    out.center = below.center;
    out.flags.below = true;
    out.flags.sides |= below.flags.sides;
    out.support = below.support;
    out.hits.insert(out.hits.end(), below.hits.begin(), below.hits.end());
    return true;
  }

  // The move stands on something higher above where it started than it was lifted by: the
  // rim of something taller than a step, or than the room overhead let the capsule rise over,
  // with the capsule perched on it by its rounded end.
  bool stands_too_high(const Outcome& out, Vec3 start_center) const {
    return out.support && *out.support > start_center.y - feet_below_center_ + out.lifted + 0.01f;
  }

  // Each collider met, once, to the components of the controller's object.
  static void tell(CharacterController& cc, const std::vector<Hit>& hits, float length) {
    std::vector<Collider*> told;
    std::vector<Ref<Component>> listeners;
    for (auto& c : cc.object().components()) listeners.emplace_back(c.get());
    for (const Hit& h : hits) {
      if (std::find(told.begin(), told.end(), h.collider) != told.end()) continue;
      told.push_back(h.collider);
      ControllerHit hit{&cc, h.collider, h.collider->attached_rigidbody(), &h.collider->object(),
                        h.point, h.normal, h.direction, length};
      for (auto& r : listeners)
        if (Component* c = r.get(); c && c->is_active_and_enabled())
          run_hook(*c, "on_controller_hit", [&] { c->on_controller_hit(hit); });
    }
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
  struct Reach {
    std::optional<detail::RawHit> hit;
    float travel;  // how far to go: all the way, or to a skin's width from the hit
  };

  // Sweeps a skin's width further than asked, so that a surface just beyond the end is seen
  // (and stood a skin away from) rather than touched.
  Reach reach(const btConvexShape& shape, Vec3 from, Vec3 dir, float length) const {
    float skin = cc_.skin_width();
    float probe = length + skin;
    auto hit = world_.sweep(shape, Pose{from}, from + dir * probe, accept_);
    if (!hit) return {std::nullopt, length};
    float facing = std::max(-glm::dot(hit->normal, dir), 0.1f);
    return {hit, std::clamp(hit->fraction * probe - skin / facing, 0.0f, length)};
  }

  Reach reach(Vec3 from, Vec3 dir, float length) const { return reach(shape_, from, dir, length); }

  // The room there is to lift the capsule by, up to `up`, over where a sideways move of
  // `across` is heading: its top sphere slid there at the height it starts from (nothing
  // below that sphere's centre is in the way of a lifted capsule that a level one would not
  // meet as well), then swept up.
  float room_ahead(Vec3 center, Vec3 across, float up) const {
    Outcome head{center + Vec3{0, half_segment_, 0}, {}, {}};
    slide(head, across, head_);
    return reach(head_, head.center, {0, 1, 0}, up).travel;
  }

  bool walkable(Vec3 normal) const { return normal.y >= walkable_; }

  // Resting on the very edge of a step, the capsule meets a tilted normal although flat
  // ground lies just beyond the edge: look straight down there.
  bool ground_behind_edge(Vec3 center, const detail::RawHit& hit) const {
    Vec3 out{hit.point.x - center.x, 0, hit.point.z - center.z};
    if (glm::length(out) < kTiny) return false;
    Vec3 above = hit.point + glm::normalize(out) * 0.01f + Vec3{0, 0.05f, 0};
    auto ground = world_.ray(above, above - Vec3{0, 0.1f, 0}, accept_);
    return ground && walkable(ground->normal);
  }

  static void note(Outcome& out, const detail::RawHit& hit, Vec3 dir) {
    out.hits.push_back({hit.collider, hit.point, hit.normal, dir});
  }

  float climb(Outcome& out, float up) const {
    if (up <= kTiny) return 0;
    Reach r = reach(out.center, {0, 1, 0}, up);
    if (r.hit) {
      out.flags.above = true;
      note(out, *r.hit, {0, 1, 0});
    }
    out.center.y += r.travel;
    return r.travel;
  }

  void slide(Outcome& out, Vec3 motion) const { slide(out, motion, shape_); }
  void slide(Outcome& out, Vec3 motion, const btConvexShape& shape) const {
    Vec3 wanted = motion;
    for (int i = 0; i < kSlideIterations && glm::length(motion) > kTiny; ++i) {
      float length = glm::length(motion);
      Vec3 dir = motion / length;
      Reach r = reach(shape, out.center, dir, length);
      out.center += dir * r.travel;
      if (!r.hit) return;
      note(out, *r.hit, dir);
      Vec3 n = r.hit->normal;
      if (n.y < -0.1f)
        out.flags.above = true;
      else
        out.flags.sides = true;
      // Whatever is met sideways is a wall to slide along: ramps and steps are climbed by
      // the lift before this pass and the drop after it, so a capsule never rides up the
      // rounded edge of a ledge too high for it.
      n.y = 0;
      if (glm::length(n) < kTiny) return;
      n = glm::normalize(n);
      Vec3 rest = dir * (length - r.travel);
      motion = rest - n * glm::dot(rest, n);
      if (glm::dot(motion, wanted) <= 0) return;  // pushed back the way we came: stop
    }
  }

  void descend(Outcome& out, float down) const {
    Vec3 motion{0, -down, 0};
    out.landed_steep = false;
    for (int i = 0; i < kSlideIterations && glm::length(motion) > kTiny; ++i) {
      float length = glm::length(motion);
      Vec3 dir = motion / length;
      Reach r = reach(out.center, dir, length);
      out.center += dir * r.travel;
      if (!r.hit) return;
      note(out, *r.hit, dir);
      if (walkable(r.hit->normal) || ground_behind_edge(out.center, *r.hit)) {
        out.flags.below = true;
        out.landed_steep = false;
        out.support = r.hit->point.y;
        return;
      }
      // A steep face underfoot: slide down it.
      out.landed_steep = true;
      out.flags.sides = true;
      Vec3 rest = dir * (length - r.travel);
      motion = rest - r.hit->normal * glm::dot(rest, r.hit->normal);
    }
  }

  const CharacterController& cc_;
  const detail::PhysicsWorld& world_;
  btCapsuleShape shape_;
  btSphereShape head_;  // the capsule's top end
  float half_segment_;  // from the capsule's centre to its top sphere's centre
  float feet_below_center_;  // from the capsule's centre to its lowest point
  float walkable_;  // the least upward normal that still counts as ground
  detail::ColliderFilter accept_;
};

// A move that ended where it began, on the ground, and what it met. The same move from the
// same pose, with the same settings and nothing changed within its reach, ends the same way.
struct CharacterController::Rest {
  Vec3 displacement;
  Vec3 position;
  Quat rotation;
  float slope_limit, step_offset, skin_width;
  int layer;
  std::uint64_t builds;
  detail::Surroundings around;
  CollisionFlags flags;
  std::vector<Mover::Hit> hits;
  bool same_move(const Rest& o) const {
    return displacement == o.displacement && position == o.position && rotation == o.rotation &&
           slope_limit == o.slope_limit && step_offset == o.step_offset && skin_width == o.skin_width &&
           layer == o.layer && builds == o.builds;
  }
};

CollisionFlags CharacterController::move(Vec3 displacement) {
  PhysicsSystem& physics = PhysicsSystem::current();
  physics.sync_for_query();
  if (!in_world()) return flags_ = {};
  Transform& t = transform();
  Vec3 start = t.position();
  ShapePiece piece = pieces().front();
  Vec3 offset = t.rotation() * piece.center;

  // Everything the sweeps, the step's lift and the edge rays of this move could reach.
  float reach = glm::length(displacement) + step_offset_ + skin_width_ + 0.25f;
  Vec3 extent = Vec3{piece.radius, piece.half_segment + piece.radius, piece.radius} + Vec3{reach};
  auto look_around = [&] {
    return physics.world().surroundings(start + offset - extent, start + offset + extent, world_entry());
  };
  Rest now{displacement, start, t.rotation(), slope_limit_, step_offset_, skin_width_, object().layer(),
           world_entry()->builds, {}, {}, {}};
  if (rest_ && flags_.below && rest_->same_move(now) && rest_->around == look_around()) {
    velocity_ = Vec3(0);
    Mover::tell(*this, rest_->hits, glm::length(displacement));
    return flags_;
  }
  rest_.reset();

  Mover mover(*this, physics.world(), piece);

  Vec3 from = mover.depenetrate(start + offset);
  bool walking = glm::length(Vec2{displacement.x, displacement.z}) > kTiny;
  bool stepping = step_offset_ > 0 && walking && displacement.y <= 0;
  bool was_grounded = flags_.below;
  Mover::Outcome out = mover.attempt(from, displacement, stepping ? step_offset_ : 0);
  // The step put us on a face too steep to stand on (a slope, not a step), or on the rim of
  // something taller than the lift: walk as if there were no stepping.
  if (stepping && (out.landed_steep || mover.stands_too_high(out, from)))
    out = mover.attempt(from, displacement, 0);
  // Walking on from the ground and off it: down a step rather than into the air, when there
  // is ground within a step below.
  if (stepping && was_grounded && !out.flags.below) mover.snap_down(out, step_offset_);
  Vec3 end = mover.depenetrate(out.center) - offset;

  t.set_position(end);
  flags_ = out.flags;
  double dt = delta_time();
  velocity_ = dt > 0 ? (end - start) / static_cast<float>(dt) : Vec3(0);
  if (end == start && was_grounded && flags_.below) {
    now.around = look_around();
    now.flags = flags_;
    now.hits = out.hits;
    rest_ = std::make_shared<Rest>(std::move(now));
  }
  Mover::tell(*this, out.hits, glm::length(displacement));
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
  d.field("radius", &CharacterController::radius_).above(0);
  d.field("height", &CharacterController::height_).min(0);
  d.field("center", &CharacterController::center_);
  d.field("slopeLimit", &CharacterController::slope_limit_);
  d.field("stepOffset", &CharacterController::step_offset_).min(0);
  d.field("skinWidth", &CharacterController::skin_width_);
}

HF_COMPONENT(CharacterController, "CharacterController")

}  // namespace hf
