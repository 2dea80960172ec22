#include "engine/fps/head_bob.h"

#include <algorithm>
#include <cmath>

namespace hf {

namespace {
constexpr float settle_per_second = 4;  // how fast the bob follows the pace up and down
}

void HeadBob::advance(float distance, float seconds, bool grounded) {
  if (seconds <= 0) return;
  float pace = grounded ? std::clamp(distance / seconds / walking_pace, 0.f, 1.f) : 0.f;
  float ease = std::min(1.f, settle_per_second * seconds);
  weight_ += (pace - weight_) * ease;
  if (grounded && step_length > 0) phase_ = std::fmod(phase_ + distance / step_length, 2.f);
}

Vec2 HeadBob::offset() const {
  if (!enabled || weight_ <= 0) return {0, 0};
  constexpr float pi = 3.14159265f;
  // The eye is lowest as each foot lands (phase 0, 1) and sways to the side of the foot down.
  float dip = -0.5f * (1 + std::cos(2 * pi * phase_)) + 0.5f;
  return {sway * weight_ * std::sin(pi * phase_), height * weight_ * dip};
}

}  // namespace hf
