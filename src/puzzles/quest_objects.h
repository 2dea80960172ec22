#pragma once
// The quest steps switch scene objects and their colliders; a field the scene left empty is
// passed over, so a half-wired room does less but never stops.
#include <initializer_list>

#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"
#include "engine/core/game_object.h"

namespace hf {
class AudioSource;
}

namespace game {

void switch_on(std::initializer_list<const hf::Ref<hf::GameObject>*> objects);
void switch_off(std::initializer_list<const hf::Ref<hf::GameObject>*> objects);
// Enables or disables every collider on the object.
void set_colliders(const hf::Ref<hf::GameObject>& object, bool enabled);
// Sets the clip of the object's audio source to `clip` and plays it once at `volume`.
void play_on(const hf::Ref<hf::GameObject>& holder, const hf::AssetRef<hf::AudioClip>& clip, float volume);
void play_on(hf::AudioSource* source, const hf::AssetRef<hf::AudioClip>& clip, float volume);

}  // namespace game
