#pragma once
// Clip animation: named clips of transform key frames played on this object and the objects
// below it. One clip plays at a time; playing another replaces it.
//
//   components:
//     - type: Animation
//       clip: clips/coffin_rest.clip       # the default clip
//       clips: [clips/coffin_close.clip]   # more clips, played by name
//       play_automatically: false
//
// The pose is written in the late pass of each frame, after sequences and ordinary frame
// updates have run, so a clip started by a sequence moves from the next frame on.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace hf {

class Animation : public Component {
 public:
  AssetRef<AnimationClip> clip;              // the default clip
  std::vector<AssetRef<AnimationClip>> clips;  // further clips, by their names
  bool play_automatically = true;            // play the default clip when first enabled
  float speed = 1;                           // playback rate of every clip

  // Makes `c` the default clip (and a clip known by its name). Playing stays as it was.
  void set_clip(const AssetRef<AnimationClip>& c);
  const AnimationClip* default_clip() const { return clip.get(); }
  void add_clip(std::shared_ptr<AnimationClip> c);
  std::shared_ptr<AnimationClip> find_clip(std::string_view name) const;

  // Plays from the start; false (and nothing changes) when there is no such clip.
  bool play();
  bool play(std::string_view name);
  // Stops where it is: the objects keep the pose of the last sample.
  void stop();
  bool is_playing() const { return playing_ != nullptr; }
  bool is_playing(std::string_view name) const;
  // The length in seconds of the named clip, or of the default clip; 0 when there is none.
  float clip_length(std::string_view name) const;
  float clip_length() const { return clip ? clip->length : 0; }
  // Seconds into the playing clip (unwrapped).
  float time() const { return time_; }

  void on_start() override;
  void on_late_frame() override;

  static void describe(Describe<Animation>& d);

 private:
  void begin(std::shared_ptr<AnimationClip> c);
  void play_default_op() { play(); }
  void play_named_op(std::string name) { play(name); }
  std::vector<std::shared_ptr<AnimationClip>> added_;
  std::shared_ptr<AnimationClip> playing_;  // kept alive while it plays
  float time_ = 0;
};

}  // namespace hf
