#include "engine/anim/animation.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace hf {

void Animation::describe(Describe<Animation>& d) {
  d.field("clip", &Animation::clip);
  d.field("clips", &Animation::clips);
  d.field("play_automatically", &Animation::play_automatically);
  d.field("speed", &Animation::speed);
  d.op("Play", &Animation::play_default_op);
  d.op("PlayClip", &Animation::play_named_op);
  d.op("Stop", &Animation::stop);
}

void Animation::set_clip(const AssetRef<AnimationClip>& c) { clip = c; }

void Animation::add_clip(std::shared_ptr<AnimationClip> c) {
  if (c) added_.push_back(std::move(c));
}

std::shared_ptr<AnimationClip> Animation::find_clip(std::string_view name) const {
  if (clip && clip->name == name) return clip.asset;
  for (const auto& c : clips)
    if (c && c->name == name) return c.asset;
  for (const auto& c : added_)
    if (c->name == name) return c;
  return nullptr;
}

bool Animation::play() {
  if (!clip) return false;
  begin(clip.asset);
  return true;
}

bool Animation::play(std::string_view name) {
  auto c = find_clip(name);
  if (!c) return false;
  begin(std::move(c));
  return true;
}

void Animation::begin(std::shared_ptr<AnimationClip> c) {
  playing_ = std::move(c);
  time_ = 0;
  playing_->sample(object(), 0);
}

void Animation::stop() { playing_ = nullptr; }

bool Animation::is_playing(std::string_view name) const {
  return playing_ && playing_->name == name;
}

float Animation::clip_length(std::string_view name) const {
  auto c = find_clip(name);
  return c ? c->length : 0;
}

void Animation::on_start() {
  if (play_automatically) play();
}

void Animation::on_late_frame() {
  if (!playing_) return;
  time_ += static_cast<float>(delta_time()) * speed;
  auto keep = playing_;
  const AnimationClip& c = *keep;
  if (c.wrap == WrapMode::loop && c.length > 0) {
    c.sample(object(), std::fmod(time_, c.length));
    return;
  }
  if (time_ >= c.length) {
    c.sample(object(), c.length);
    playing_ = nullptr;  // a clip played once ends on its last pose
    return;
  }
  c.sample(object(), time_);
}

HF_COMPONENT(Animation, "Animation")

}  // namespace hf
