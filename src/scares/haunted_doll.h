#pragma once
// The haunted dolls' voices: a baby doll, a jack-in-the-box, a laughing doll on a swing, a
// monkey and a ventriloquist's dummy. Each doll's animator acts out the scare; this component
// only listens to it, and stage by stage plays the doll's `sounds` when the animation comes to
// the right state, then starts over. One endless sequence a doll, looking once a frame; each
// member's stages are a table in haunted_doll.cpp.
//
//   components:
//     - {type: Animator, controller: animators/baby_doll.animator}
//     - {type: AudioSource, play_on_awake: false}
//     - {type: HauntedBabyDoll, sounds: [sounds/doll_giggle.wav, sounds/doll_cry.wav]}
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/core/registry.h"

namespace game {

struct DollMember;

class HauntedDoll : public hf::Component {
 public:
  std::vector<hf::AssetRef<hf::AudioClip>> sounds;  // used by index in the stages

  void on_create() override;
  void on_start() override;
  // The engine leaves sequences running when only the component is switched off; a doll
  // switched off falls quiet for good.
  void on_disable() override;

  // ---- what the stages read and do ----
  int iterations = 0;  // the stage to look at next
  bool silent() const;
  bool in_state(int state) const;      // the current state is the member's state no. `state`
  bool entering_state(int state) const;  // a transition under way leads into it
  // Makes sounds[k] the clip; play_clip also plays it. A missing entry plays nothing and
  // warns once per doll, and the stage goes on.
  bool set_clip(int k);
  void play_clip(int k);
  void stop_sound();
  // The stage counter moves on; the stage sequence looks again one frame later.
  void next_iteration() { ++iterations; }
  int head_movements = 0;          // the baby doll's count of "HeadBug" moves
  bool laughed_this_breath = false;  // the monkey's one laugh per "Breath"

  static void describe(hf::Describe<HauntedDoll>& d) { d.field("sounds", &HauntedDoll::sounds); }

 private:
  hf::Sequence animated_sound();
  const DollMember* member_ = nullptr;
  hf::Ref<hf::AudioSource> audio_;
  hf::Ref<hf::Animator> animator_;
  std::vector<std::uint32_t> states_;  // the member's state names as hashes
  bool warned_missing_ = false;
};

}  // namespace game
