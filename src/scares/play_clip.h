#pragma once
// Playing a clip on a scene object: the clip becomes its Animation's clip and plays from its
// start. Returns the clip's length, which the scares wait out (a clip of length 0 passes at
// the next frame).
#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/core/game_object.h"

namespace game {

inline float play_clip(hf::GameObject* on, const hf::AssetRef<hf::AnimationClip>& clip) {
  if (!clip) return 0;
  if (on)
    if (auto* animation = on->get_component<hf::Animation>()) {
      animation->set_clip(clip);
      animation->play();
    }
  return clip->length;
}

// A sound made the clip of an object's audio source and played once at `volume`.
inline void play_sound(hf::GameObject* on, const hf::AssetRef<hf::AudioClip>& sound, float volume) {
  if (!on) return;
  if (auto* source = on->get_component<hf::AudioSource>()) {
    source->clip = sound;
    source->set_volume(volume);
    source->play();
  }
}

}  // namespace game
