#pragma once
// Clip animation: named clips of transform key frames played on this object and the objects
// below it, one at a time, cross-faded or queued.
//
//   components:
//     - type: Animation
//       clip: clips/coffin_rest.clip       # the default clip
//       clips: [clips/coffin_close.clip]   # more clips, played by name
//       play_automatically: false
//       animate_physics: false             # true: played in the physics step
//
// Played in the physics step, the clip also drives the dynamic rigid bodies it poses: each
// step they are given the speed that takes them to its pose, so they push what they meet,
// and once the clip ends they fall on from that motion (a ragdoll that plays a death clip
// and then goes limp). Fading in, the clip blends from the pose the bodies have.
//
// Each clip plays as a state named after the clip (or the name it was added under), with its
// own speed, wrap mode and time, read at every sample (state()). The AnimationSystem writes
// the pose after sequences and before on_late_frame; play() poses the clip's start at once.
// A name that is no clip of this animation logs a warning and changes nothing.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animated_component.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/clip_player.h"
#include "engine/core/assets.h"
#include "engine/core/registry.h"

namespace hf {

class Animation : public AnimatedComponent {
 public:
  AssetRef<AnimationClip> clip;                // the default clip
  std::vector<AssetRef<AnimationClip>> clips;  // further clips, by their names
  bool play_automatically = true;              // play the default clip when first enabled
  float speed = 1;                             // multiplies every state's speed
  float fade_length = 0.3f;                    // seconds, for the CrossFade operation

  // ---- clips ----
  // Makes `c` the default clip, adding it when missing. Playing stays as it was.
  void set_clip(const AssetRef<AnimationClip>& c);
  const AnimationClip* default_clip() const { return clip.get(); }
  // Adds a clip under its own name, or under `name`.
  void add_clip(std::shared_ptr<AnimationClip> c);
  void add_clip(std::shared_ptr<AnimationClip> c, std::string name);
  bool has_clip(std::string_view name) const;
  // The playing state of a clip (speed, wrap, time, weight); nullptr for an unknown name.
  AnimationState* state(std::string_view name);
  // The length in seconds of the named clip, or of the default clip; 0 when there is none.
  float clip_length(std::string_view name) const;
  float clip_length() const { return clip ? clip->length : 0; }

  // ---- playing ----
  // Stops the others and plays the default or the named clip; a playing clip restarts.
  // False (nothing changes) when there is no such clip.
  bool play();
  bool play(std::string_view name);
  // Fades the clip in and the others out over `seconds`.
  bool cross_fade(std::string_view name, float seconds);
  // Plays the clip (or cross-fades to it) once the clips playing now have ended their pass.
  bool play_queued(std::string_view name);
  bool cross_fade_queued(std::string_view name, float seconds);
  // Stops and rewinds; the objects keep the pose of the last sample.
  void stop();
  void stop(std::string_view name);
  bool is_playing() const { return player_.playing(); }
  bool is_playing(std::string_view name) const;
  // Seconds into the clip started last, while it plays (unwrapped); 0 otherwise.
  float time() const;

  void on_start() override;
  void animate(float dt) override;

  static void describe(Describe<Animation>& d);

 private:
  // The state of a known clip, made the first time it is asked for; warns when unknown.
  AnimationState* state_for(std::string_view name, const char* action);
  std::shared_ptr<AnimationClip> field_clip(std::string_view name) const;
  void advance_driving_bodies(float dt);
  void play_default_op() { play(); }
  void play_named_op(std::string name) { play(name); }
  void stop_named_op(std::string name) { stop(name); }
  void cross_fade_op(std::string name) { cross_fade(name, fade_length); }
  ClipPlayer player_;
};

}  // namespace hf
