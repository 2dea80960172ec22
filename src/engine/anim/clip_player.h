#pragma once
// Plays named states of clips on an object and the objects below it: one at a time, blended
// while cross-fading, or queued to follow what plays now. Used by the Animation and Animator
// components; the AnimationSystem advances it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_state.h"
#include "engine/anim/pose_binding.h"

namespace hf {

class GameObject;

class ClipPlayer {
 public:
  // Multiplies every state's speed.
  float rate = 1;

  AnimationState* find(std::string_view name) const;
  // A state playing `clip` under `name`; a state of that name already there gets the clip.
  AnimationState& add(std::string name, std::shared_ptr<const AnimationClip> clip);
  const std::vector<std::unique_ptr<AnimationState>>& states() const { return states_; }
  // The state started last (by play, a cross-fade or the queue) while it plays.
  AnimationState* lead() const { return lead_ && lead_->enabled ? lead_ : nullptr; }
  bool playing() const;

  // Stops the others and plays `s` at full weight. A playing state restarts; a stopped one
  // goes on from its time, except that at time 0 playing backwards it starts from its end.
  void play(AnimationState& s);
  // Fades `s` in and every other state out over `seconds`; those stop when faded out. `s`
  // keeps its time when it is playing already.
  void cross_fade(AnimationState& s, float seconds);
  // Starts `s` (cross-faded over `fade` seconds, or played when 0) once every state that
  // plays at the time has ended its pass: a once clip at its end, a loop at the end of its
  // current pass. Starts at once when nothing plays.
  void queue(AnimationState& s, float fade);
  // Stops and rewinds; objects keep the pose last written. Stopping all also drops the queue.
  void stop();
  void stop(AnimationState& s);

  // Writes the pose of the states as they are now (a state just played shows its start).
  void write_pose(GameObject& root) { binding_.write(root, states_); }
  const PoseBinding& binding() const { return binding_; }
  // Plays `dt` seconds on: moves the play heads and fades, starts what the queue holds when
  // its time has come, writes the pose, then sends the events passed to `root`.
  void advance(GameObject& root, float dt);

 private:
  struct Queued {
    AnimationState* state;
    float fade;
  };
  void start(AnimationState& s);
  void begin(AnimationState& s, float fade);
  void update_fades(float dt);

  std::vector<std::unique_ptr<AnimationState>> states_;
  std::vector<Queued> queue_;
  AnimationState* lead_ = nullptr;
  PoseBinding binding_;
};

}  // namespace hf
