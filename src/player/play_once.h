#pragma once
// The sounds of the player's things: the clip becomes the source's own and plays once over
// whatever the source is playing, at `volume` (0..1). A source the scene left unset plays
// nothing.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"

namespace game {

inline void play_once(hf::AudioSource* source, const hf::AssetRef<hf::AudioClip>& clip, float volume = 1) {
  if (!source) return;
  source->clip = clip;
  source->play_one_shot(clip, volume);
}

inline void play_once(const hf::Ref<hf::AudioSource>& source, const hf::AssetRef<hf::AudioClip>& clip,
                      float volume = 1) {
  play_once(source.get(), clip, volume);
}

// On the audio source of `carrier`.
inline void play_once(const hf::Ref<hf::GameObject>& carrier, const hf::AssetRef<hf::AudioClip>& clip,
                      float volume = 1) {
  if (carrier) play_once(carrier->get_component<hf::AudioSource>(), clip, volume);
}

}  // namespace game
