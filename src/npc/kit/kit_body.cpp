/*
 * Finds a character's model and shot marker among its children, then drives the model's animation
 * by clip name. find comes first, since the other calls work through the animation it stores and
 * do nothing, or return false or 0, while that is null. set_up then registers clips and sets their
 * states, after which they can be faded, queued, stopped or timed. The random calls return an
 * index that the caller keeps and hands back to playing or stop with the same list.
 */
#include "npc/kit/kit_body.h"

#include "engine/anim/animation_state.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"

namespace game {

namespace {
constexpr const char* kMarker = "_ProjectileOrigin";

// Turns the -1 from an empty draw, or an index past the end, into null, so the indexed playing and
// stop need no check by their callers.
const npc_types::Clip* at(const npc_types::Clips& clips, int index) {
  if (index < 0 || index >= static_cast<int>(clips.size())) return nullptr;
  return &clips[static_cast<size_t>(index)];
}
}  // namespace

void KitBody::find(hf::GameObject& root) {
  hf::Transform& t = root.transform();
  hf::Transform* first = t.child_count() > 0 ? t.child(0) : nullptr;
  hf::Transform* second = t.child_count() > 1 ? t.child(1) : nullptr;
  // Child order decides the roles: marker then model gives the second child as model, and model
  // then marker gives the first. When the second child is something else, the marker is looked up
  // by name instead. A lone marker leaves no model and so no animation.
  bool first_is_marker = first && first->object().name() == kMarker;
  hf::Transform* model = first_is_marker ? second : first;
  origin_ = first_is_marker ? first : second;
  if (origin_ && origin_->object().name() != kMarker) origin_ = t.find(kMarker);
  model_ = model ? &model->object() : nullptr;
  animation_ = nullptr;
  if (!model_) return;
  animation_ = model_->get_component<hf::Animation>();
  if (!animation_) {
    animation_ = &model_->add_component<hf::Animation>();
    animation_->play_automatically = false;
  }
}

void KitBody::set_up(const npc_types::Clip& clip, hf::WrapMode wrap, float speed) {
  if (!clip || !animation_) return;
  // The clip is added only once per name; setting it up again just rewrites the wrap mode and
  // speed of the state under that name.
  if (!animation_->has_clip(clip->name)) animation_->add_clip(clip.asset);
  if (hf::AnimationState* s = animation_->state(clip->name)) {
    s->wrap = wrap;
    s->speed = speed;
  }
}

void KitBody::set_up(const npc_types::Clips& clips, hf::WrapMode wrap, float speed) {
  for (const auto& c : clips) set_up(c, wrap, speed);
}

int KitBody::play_random(const npc_types::Clips& clips, float blend) {
  if (clips.empty()) return -1;
  // The draw is used as an index unchecked, so it must stay below the list's size. The index is
  // returned even when the drawn entry is a missing clip and nothing is played.
  int i = hf::random_int(0, static_cast<int>(clips.size()));
  cross_fade(clips[static_cast<size_t>(i)], blend);
  return i;
}

int KitBody::queue_random(const npc_types::Clips& clips, float blend) {
  if (clips.empty()) return -1;
  int i = hf::random_int(0, static_cast<int>(clips.size()));
  queue(clips[static_cast<size_t>(i)], blend);
  return i;
}

void KitBody::cross_fade(const npc_types::Clip& clip, float blend) {
  if (clip && animation_) animation_->cross_fade(clip->name, blend);
}

void KitBody::queue(const npc_types::Clip& clip, float blend) {
  if (clip && animation_) animation_->cross_fade_queued(clip->name, blend);
}

bool KitBody::playing(const npc_types::Clip& clip) const {
  return clip && animation_ && animation_->is_playing(clip->name);
}

bool KitBody::playing(const npc_types::Clips& clips, int index) const {
  const npc_types::Clip* c = at(clips, index);
  return c && playing(*c);
}

void KitBody::stop(const npc_types::Clip& clip) {
  if (clip && animation_) animation_->stop(clip->name);
}

void KitBody::stop(const npc_types::Clips& clips, int index) {
  if (const npc_types::Clip* c = at(clips, index)) stop(*c);
}

void KitBody::stop_all(const npc_types::Clips& clips) {
  for (const auto& c : clips) stop(c);
}

float KitBody::length(const npc_types::Clip& clip) const {
  if (!clip || !animation_) return 0;
  return animation_->clip_length(clip->name);
}

void KitBody::set_speed(const npc_types::Clip& clip, float speed) {
  if (!clip || !animation_) return;
  if (hf::AnimationState* s = animation_->state(clip->name)) s->speed = speed;
}

}  // namespace game
