/*
 * Counts down the seconds to the next footstep while the body moves on the ground, and plays a
 * random clip from the set for the surface last stood on. Controller hits supply the surface, and
 * the body's own velocity and grounding supply the rest, so the steps follow how it really moved
 * and not the input. The fastest fall is remembered until touch-down, where it decides whether
 * there is a thud.
 */
#include "engine/fps/footsteps.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/fps/first_person_controller.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/controller_hit.h"

namespace hf {

void Footsteps::describe(Describe<Footsteps>& d) {
  d.field("feet", &Footsteps::feet);
  d.field("breath", &Footsteps::breath);
  d.field("walk_interval", &Footsteps::walk_interval).above(0);
  d.field("run_interval", &Footsteps::run_interval).above(0);
  d.field("min_speed", &Footsteps::min_speed).min(0);
  d.field("landing_speed", &Footsteps::landing_speed).min(0);
  d.field("stone", &Footsteps::stone);
  d.field("wood", &Footsteps::wood);
  d.field("earth", &Footsteps::earth);
  d.field("metal", &Footsteps::metal);
  d.field("landing", &Footsteps::landing);
}

void Footsteps::set_breathing(float level) {
  breathing_ = std::clamp(level, 0.f, 1.f);
  if (breath) breath->set_volume(breathing_);
}

void Footsteps::on_start() {
  set_breathing(breathing_);
  if (breath && !breath->is_playing()) breath->play();
}

// With a unit normal, ground up to about 60 degrees steep counts; walls and ceilings leave the
// surface as it was.
void Footsteps::on_controller_hit(const ControllerHit& hit) {
  // What the body comes down on is what it stands on.
  if (hit.collider && hit.normal.y > 0.5f) surface_ = hit.collider->surface;
}

// A surface whose own set is empty also falls back to stone, which may be empty too.
const std::vector<AssetRef<AudioClip>>& Footsteps::clips_underfoot() const {
  if (surface_ == "wood" && !wood.empty()) return wood;
  if (surface_ == "earth" && !earth.empty()) return earth;
  if (surface_ == "metal" && !metal.empty()) return metal;
  return stone;
}

void Footsteps::step() {
  const auto& clips = clips_underfoot();
  // The step is counted even when there is no source or clip to play it.
  ++steps_;
  if (feet && !clips.empty()) feet->play_one_shot(clips[size_t(random_int(0, int(clips.size())))]);
}

void Footsteps::on_frame() {
  auto* body = get_component<CharacterController>();
  auto* legs = get_component<FirstPersonController>();
  if (!body) return;
  bool grounded = body->is_grounded();
  Vec3 v = body->velocity();
  // Gathered in the air, because by the frame that finds the body grounded its velocity may no
  // longer show the fall.
  if (!grounded) fall_speed_ = std::max(fall_speed_, -v.y);
  if (grounded && !was_grounded_) {
    if (fall_speed_ >= landing_speed) {
      ++landings_;
      if (feet && landing) feet->play_one_shot(landing);
    }
    until_step_ = 0.5f * walk_interval;  // the first step after landing comes soon
  }
  if (grounded) fall_speed_ = 0;
  was_grounded_ = grounded;

  bool walking = grounded && glm::length(Vec2{v.x, v.z}) >= min_speed && !(legs && legs->frozen());
  if (!walking) {
    until_step_ = 0.25f * walk_interval;  // setting off is heard at once, not a stride later
    return;
  }
  until_step_ -= float(delta_time());
  if (until_step_ > 0) return;
  step();
  // Added and not assigned, so lateness carries over and the cadence holds: a walking step heard
  // 0.02 s late puts the next one 0.53 s away.
  until_step_ += legs && legs->running() ? run_interval : walk_interval;
}

}  // namespace hf

HF_COMPONENT(hf::Footsteps, "Footsteps")
