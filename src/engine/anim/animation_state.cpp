#include "engine/anim/animation_state.h"

#include <algorithm>
#include <cmath>

namespace hf {

namespace {
// A frame that jumps more passes than this fires only the last ones' events.
constexpr int max_passes_per_step = 64;
}  // namespace

AnimationState::AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip)
    : wrap(clip->wrap), name_(std::move(name)), clip_(std::move(clip)) {}

float AnimationState::clip_time() const {
  float length = clip_->length;
  if (wrap == WrapMode::loop && length > 0) {
    float t = std::fmod(time, length);
    return t < 0 ? t + length : t;
  }
  return std::clamp(time, 0.0f, length);
}

float AnimationState::normalized_time() const {
  float length = clip_->length;
  if (length <= 0) return 1;  // an instant is always played whole
  float t = wrap == WrapMode::loop ? time : std::clamp(time, 0.0f, length);
  return t / length;
}

bool AnimationState::step(float delta, const std::function<void(const ClipEvent&)>& fire) {
  if (wrap == WrapMode::loop && clip_->length > 0) return step_loop(delta, fire);
  return step_once(delta, fire);
}

bool AnimationState::step_once(float delta, const std::function<void(const ClipEvent&)>& fire) {
  float length = clip_->length;
  float from = std::clamp(time, 0.0f, length);
  // A held state that has reached the end it plays towards has nothing left to play.
  if (wrap == WrapMode::hold &&
      ((delta >= 0 && held_end_ > 0 && time >= length) || (delta <= 0 && held_end_ < 0 && time <= 0)))
    return true;
  if (delta >= 0) {
    float to = from + delta;
    bool ended = to >= length;
    if (ended) held_end_ = 1;
    for (const auto& e : clip_->events)
      if (e.time >= from && (e.time < to || (ended && e.time <= length))) fire(e);
    time = std::min(to, length);
    return ended;
  }
  float to = from + delta;
  bool ended = to <= 0;
  if (ended) held_end_ = -1;
  for (auto e = clip_->events.rbegin(); e != clip_->events.rend(); ++e)
    if (e->time <= from && (e->time > to || ended)) fire(*e);
  time = std::max(to, 0.0f);
  return ended;
}

bool AnimationState::step_loop(float delta, const std::function<void(const ClipEvent&)>& fire) {
  // Pass p covers [p * length, (p + 1) * length) forwards and (p * length, (p + 1) * length]
  // backwards; an event at the far end of a pass (its length forwards, 0 backwards) fires as
  // the pass ends, every other event as the play head reaches it.
  float length = clip_->length;
  float from = time;
  float to = time + delta;
  auto pass = [&](float t) {
    return static_cast<long>(delta >= 0 ? std::floor(t / length) : std::ceil(t / length) - 1);
  };
  long first = pass(from);
  long last = pass(to);
  const auto& events = clip_->events;
  if (delta >= 0) {
    for (long p = std::max(first - 1, last - max_passes_per_step); p <= last; ++p)
      for (const auto& e : events) {
        float at = static_cast<float>(p) * length + e.time;
        bool end = e.time >= length;
        if (end ? (at > from && at <= to) : (at >= from && at < to)) fire(e);
      }
  } else {
    for (long p = first + 1; p >= std::max(last, first - max_passes_per_step); --p)
      for (auto e = events.rbegin(); e != events.rend(); ++e) {
        float at = static_cast<float>(p) * length + e->time;
        bool end = e->time <= 0;
        if (end ? (at >= to && at < from) : (at > to && at <= from)) fire(*e);
      }
  }
  time = to;
  return first != last;
}

}  // namespace hf
