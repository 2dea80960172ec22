/*
 * Turns requests to play, fade or queue a state into times, weights and fade rates, which
 * advance() moves on and the binding blends into a pose. play() and cross_fade() drop the queue
 * and go straight through begin(); queue() leaves that to advance() while something plays.
 */
#include "engine/anim/clip_player.h"

#include <algorithm>

#include "engine/core/messages.h"

namespace hf {

AnimationState* ClipPlayer::find(std::string_view name) const {
  for (const auto& s : states_)
    if (s->name() == name) return s.get();
  return nullptr;
}

AnimationState& ClipPlayer::add(std::string name, std::shared_ptr<const AnimationClip> clip) {
  if (AnimationState* s = find(name)) {
    if (&s->clip() != clip.get()) {
      s->clip_ = std::move(clip);
      // The binding's node indices line up with the old clip's tracks, so they must be rebuilt
      // before the next write.
      binding_.invalidate();
    }
    return *s;
  }
  states_.push_back(std::make_unique<AnimationState>(std::move(name), std::move(clip)));
  return *states_.back();
}

bool ClipPlayer::playing() const {
  return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled; });
}

void ClipPlayer::start(AnimationState& s) {
  bool backwards = s.speed * rate < 0;
  if (s.enabled) s.time = backwards ? s.length() : 0;
  else if (backwards && s.time == 0) s.time = s.length();
  s.enabled = true;
  s.finished_ = false;
  s.held_end_ = 0;
  lead_ = &s;
}

void ClipPlayer::begin(AnimationState& s, float fade) {
  // A zero fade switches at once, which also keeps the division by fade below from meeting zero.
  if (fade <= 0) {
    for (auto& o : states_)
      if (o.get() != &s) stop(*o);
    start(s);
    s.weight = s.target_weight_ = 1;
    s.fade_rate_ = 0;
    return;
  }
  if (!s.enabled) {
    start(s);
    s.weight = 0;
  }
  lead_ = &s;
  for (auto& o : states_) {
    if (!o->enabled) continue;
    o->target_weight_ = o.get() == &s ? 1.0f : 0.0f;
    // The rate covers the distance left, so all fades end together: over 0.5 s, a state at 0.4
    // falls by 0.8 a second while one starting at 0 rises by 2.
    o->fade_rate_ = std::abs(o->target_weight_ - o->weight) / fade;
  }
}

void ClipPlayer::play(AnimationState& s) {
  queue_.clear();
  begin(s, 0);
}

void ClipPlayer::cross_fade(AnimationState& s, float seconds) {
  queue_.clear();
  begin(s, seconds);
}

void ClipPlayer::queue(AnimationState& s, float fade) {
  if (playing()) queue_.push_back({&s, fade});
  else begin(s, fade);
}

void ClipPlayer::stop() {
  queue_.clear();
  for (auto& s : states_) stop(*s);
}

void ClipPlayer::stop(AnimationState& s) {
  s.enabled = false;
  s.finished_ = false;
  s.time = 0;
  s.weight = s.target_weight_ = s.fade_rate_ = 0;
  if (lead_ == &s) lead_ = nullptr;
}

void ClipPlayer::update_fades(float dt) {
  for (auto& s : states_) {
    if (!s->enabled || s->fade_rate_ <= 0) continue;
    float step = s->fade_rate_ * dt;
    if (std::abs(s->target_weight_ - s->weight) <= step) {
      s->weight = s->target_weight_;
      s->fade_rate_ = 0;
    } else {
      s->weight += s->target_weight_ > s->weight ? step : -step;
    }
  }
}

void ClipPlayer::advance(GameObject& root, float dt) {
  std::vector<ClipEvent> passed;
  std::vector<AnimationState*> ended_once;
  bool current_done = true;
  for (auto& s : states_) {
    if (!s->enabled || s->finished_) continue;
    bool ended = s->step(dt * rate * s->speed, [&](const ClipEvent& e) { passed.push_back(e); });
    if (ended && s->wrap == WrapMode::once) ended_once.push_back(s.get());
    // States fading out don't hold the queue back.
    if (s->target_weight_ > 0 && !ended) current_done = false;
  }
  if (!queue_.empty() && current_done) {
    Queued next = queue_.front();
    queue_.erase(queue_.begin());
    begin(*next.state, next.fade);
    std::erase(ended_once, next.state);  // queued after itself: it has just restarted
  }
  // A clip played once ends on its last pose; while it fades out it holds that pose.
  for (AnimationState* s : ended_once)
    if (s->target_weight_ == 0 && s->fade_rate_ > 0) s->finished_ = true;
  update_fades(dt);
  // The pose is written before the stops below, because stop() clears time and weight and a clip's
  // last pose would be lost.
  write_pose(root);
  for (AnimationState* s : ended_once)
    if (!s->finished_) stop(*s);
  for (auto& s : states_)
    if (s->enabled && s->weight <= 0 && s->target_weight_ <= 0) stop(*s);
  // Events go last, from a local list, so a receiver may start or add states without disturbing
  // the loops above.
  for (const ClipEvent& e : passed) send_message(root, e.call, e.arg, Receiver::required);
}

}  // namespace hf
