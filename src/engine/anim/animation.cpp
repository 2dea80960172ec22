/*
 * Puts named clips in front of a ClipPlayer, which holds the states and does the blending. A name
 * is looked up among the player's states first and then in the clip fields, and a field clip
 * becomes a state when it is first needed. Playing calls hand the state to the player, and
 * animate() later moves it on and writes the pose. In physics mode the pose is turned into
 * velocities for the dynamic bodies.
 */
#include "engine/anim/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"

namespace hf {

void Animation::describe(Describe<Animation>& d) {
  d.field("clip", &Animation::clip);
  d.field("clips", &Animation::clips);
  d.field("play_automatically", &Animation::play_automatically);
  d.field("speed", &Animation::speed);
  d.field("fade_length", &Animation::fade_length);
  d.field("animate_physics", &Animation::animate_physics);
  d.op("Play", &Animation::play_default_op);
  d.op("PlayClip", &Animation::play_named_op);
  d.op("CrossFade", &Animation::cross_fade_op);
  d.op("Stop", static_cast<void (Animation::*)()>(&Animation::stop));
  d.op("StopClip", &Animation::stop_named_op);
}

// A null clip clears the default but leaves the states already in the player alone.
void Animation::set_clip(const AssetRef<AnimationClip>& c) {
  clip = c;
  if (c) player_.add(c->name, c.asset);
}

void Animation::add_clip(std::shared_ptr<AnimationClip> c) {
  if (c) add_clip(c, c->name);
}

void Animation::add_clip(std::shared_ptr<AnimationClip> c, std::string name) {
  if (c) player_.add(std::move(name), std::move(c));
}

// The default clip wins over the list, and within the list the first match wins.
std::shared_ptr<AnimationClip> Animation::field_clip(std::string_view name) const {
  if (clip && clip->name == name) return clip.asset;
  for (const auto& c : clips)
    if (c && c->name == name) return c.asset;
  return nullptr;
}

bool Animation::has_clip(std::string_view name) const {
  return player_.find(name) || field_clip(name);
}

// Adds a state on demand, so clips put into the fields after the start are found too.
AnimationState* Animation::state(std::string_view name) {
  if (AnimationState* s = player_.find(name)) return s;
  auto c = field_clip(name);
  return c ? &player_.add(std::string(name), c) : nullptr;
}

AnimationState* Animation::state_for(std::string_view name, const char* action) {
  AnimationState* s = state(name);
  if (!s) log_warning("Animation on '{}' cannot {} '{}': it has no clip of that name", this->name(), action, name);
  return s;
}

// Looks without adding a state, which keeps the query free of side effects on the player.
float Animation::clip_length(std::string_view name) const {
  if (AnimationState* s = player_.find(name)) return s->length();
  auto c = field_clip(name);
  return c ? c->length : 0;
}

bool Animation::play() {
  if (!clip) return false;
  return play(clip->name);
}

bool Animation::play(std::string_view name) {
  AnimationState* s = state_for(name, "play");
  if (!s) return false;
  // The speed field is copied to the player here and again in every animate(), so a change to it
  // takes effect by the next sample.
  player_.rate = speed;
  player_.play(*s);
  player_.write_pose(object());
  return true;
}

bool Animation::cross_fade(std::string_view name, float seconds) {
  AnimationState* s = state_for(name, "cross-fade to");
  if (!s) return false;
  player_.rate = speed;
  player_.cross_fade(*s, seconds);
  return true;
}

bool Animation::play_queued(std::string_view name) { return cross_fade_queued(name, 0); }

bool Animation::cross_fade_queued(std::string_view name, float seconds) {
  AnimationState* s = state_for(name, "queue");
  if (!s) return false;
  player_.rate = speed;
  // Must be read before queue() changes the player. With nothing to wait for and no fade, the
  // start pose is written at once, as play() does.
  bool idle = !player_.playing();
  player_.queue(*s, seconds);
  if (idle && seconds <= 0) player_.write_pose(object());
  return true;
}

void Animation::stop() { player_.stop(); }

void Animation::stop(std::string_view name) {
  if (AnimationState* s = state_for(name, "stop")) player_.stop(*s);
}

bool Animation::is_playing(std::string_view name) const {
  AnimationState* s = player_.find(name);
  return s && s->enabled;
}

float Animation::time() const {
  AnimationState* lead = player_.lead();
  return lead ? lead->time : 0;
}

void Animation::on_start() {
  if (play_automatically) play();
}

void Animation::animate(float dt) {
  player_.rate = speed;
  // The dt > 0 test also guards the divisions by dt in advance_driving_bodies().
  if (animate_physics && dt > 0 && player_.playing()) advance_driving_bodies(dt);
  else player_.advance(object(), dt);
}

void Animation::advance_driving_bodies(float dt) {
  struct Before {
    Rigidbody* body;
    Vec3 position;
    Quat rotation;
  };
  // The poses must be taken before advance() overwrites them. Kinematic and disabled bodies are
  // left out and simply keep the pose the clip writes.
  std::vector<Before> before;
  player_.binding().for_each_bound([&](Transform& t) {
    Rigidbody* b = t.object().get_component<Rigidbody>();
    if (b && b->is_active_and_enabled() && !b->is_kinematic()) before.push_back({b, t.position(), t.rotation()});
  });
  player_.advance(object(), dt);
  // Each body is sent to the clip's pose at the speed that gets it there in this step, rather
  // than put there, so it meets what lies in its way and keeps that speed when the clip ends.
  for (const Before& was : before) {
    Transform& t = was.body->transform();
    Vec3 position = t.position();
    Quat rotation = t.rotation();
    // Back to where the body was, so the velocity makes the move: 0.1 units in a step of 0.02 s
    // gives 5 units per second.
    t.set_position(was.position);
    t.set_rotation(was.rotation);
    was.body->set_velocity((position - was.position) / dt);
    Quat turn = normalised(rotation * glm::inverse(was.rotation));
    // A quaternion and its negative are the same rotation; a positive w picks the shorter way, 120
    // degrees instead of 240 for w = -0.5.
    if (turn.w < 0) turn = -turn;
    // Rounding can push w just above 1, where acos would give NaN.
    float angle = 2 * std::acos(std::min(1.0f, turn.w));
    Vec3 axis(turn.x, turn.y, turn.z);
    float sine = glm::length(axis);
    // With almost no turn the axis has no usable direction, so the spin is zero. Otherwise a turn
    // of 0.5 radians in 0.02 s gives 25 radians per second.
    was.body->set_angular_velocity(sine > 1e-6f ? axis / sine * (angle / dt) : Vec3(0));
  }
}

HF_COMPONENT(Animation, "Animation")

}  // namespace hf
