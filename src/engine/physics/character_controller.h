#pragma once
// An upright capsule that moves only when told: move() sweeps it through the world, sliding
// along what it meets, climbing steps up to step_offset (where it fits beneath what is above
// them) and slopes up to slope_limit. It is an obstacle for rigid bodies (it never pushes them
// itself: whoever moves it decides, from the hits it reports), sets off trigger volumes and is
// found by queries. Setting its object's position puts it there without a sweep. A move that
// repeats one that left it standing where it was, with nothing changed around it, gives the
// same outcome without sweeping again (a player at rest costs nothing). Gravity and
// walking belong to whoever calls move().
#include <memory>

#include "engine/physics/collider.h"
#include "engine/physics/controller_hit.h"

namespace hf {

struct CollisionFlags {
  bool sides = false;
  bool above = false;
  bool below = false;
};

class CharacterController final : public Collider {
 public:
  CollisionFlags move(Vec3 displacement);
  bool is_grounded() const { return flags_.below; }
  CollisionFlags collision_flags() const { return flags_; }
  // What the last move achieved, per second of the frame (or step) that made it.
  Vec3 velocity() const { return velocity_; }

  float radius() const { return radius_; }
  void set_radius(float r);
  float height() const { return height_; }
  void set_height(float h);
  Vec3 center() const { return center_; }
  void set_center(Vec3 c);
  float slope_limit() const { return slope_limit_; }  // degrees
  void set_slope_limit(float degrees) { slope_limit_ = degrees; }
  float step_offset() const { return step_offset_; }
  void set_step_offset(float metres) { step_offset_ = metres; }
  float skin_width() const { return skin_width_; }
  void set_skin_width(float metres) { skin_width_ = metres; }

  Rigidbody* attached_rigidbody() const override { return nullptr; }

  static void describe(Describe<CharacterController>& d);

 protected:
  std::vector<ShapePiece> make_pieces(Vec3 scale) const override;

 private:
  class Mover;
  struct Rest;
  float radius_ = 0.5f;
  float height_ = 2;
  Vec3 center_{0, 0, 0};
  float slope_limit_ = 45;
  float step_offset_ = 0.3f;
  float skin_width_ = 0.02f;
  CollisionFlags flags_;
  Vec3 velocity_{0, 0, 0};
  std::shared_ptr<Rest> rest_;  // the last move, when it left the character standing where it was
};

}  // namespace hf
