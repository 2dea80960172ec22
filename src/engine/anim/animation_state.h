#pragma once
// One clip as an Animation plays it: its play head, speed, wrap mode and blend weight. The
// fields are read at every sample and may be changed at any time.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"

namespace hf {

class AnimationState {
 public:
  AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip);

  const std::string& name() const { return name_; }
  const AnimationClip& clip() const { return *clip_; }
  float length() const { return clip_->length; }

  float time = 0;   // seconds into the clip; a loop's passes add up (unwrapped)
  float speed = 1;  // -1 plays backwards
  WrapMode wrap;    // the clip's own mode unless changed
  float weight = 0;  // relative share of the pose while blending with other states
  bool enabled = false;  // playing

  // Where in the clip the play head is, within [0, length].
  float clip_time() const;
  // Passes played: 0.5 half way through the first, 2 after two loops; 0 to 1 backwards too.
  float normalized_time() const;

  // Moves the play head by `delta` seconds of clip time and hands `fire` every event it
  // passes, in the order passed, once per pass (from a frame that jumps several passes
  // too). The start of a pass is inclusive, so an event at 0 fires on the first step; the
  // end is inclusive only where a once or hold pass ends. True when a pass ended (and, for a
  // hold state, as long as it stays at its end).
  bool step(float delta, const std::function<void(const ClipEvent&)>& fire);

 private:
  friend class ClipPlayer;
  friend class PoseBinding;
  bool step_loop(float delta, const std::function<void(const ClipEvent&)>& fire);
  bool step_once(float delta, const std::function<void(const ClipEvent&)>& fire);

  std::string name_;
  std::shared_ptr<const AnimationClip> clip_;
  // Set by the player: the weight this state fades towards, and how fast (per second).
  float target_weight_ = 0;
  float fade_rate_ = 0;
  // A once state that ended while fading out stays on its last pose until the fade is over.
  bool finished_ = false;
  // The end a hold state has reached and stays on: 1 its end, -1 its start (backwards).
  int held_end_ = 0;
  // The pose nodes its tracks write, by track; -1 where the track's path names nothing.
  std::vector<int> track_nodes_;
};

}  // namespace hf
