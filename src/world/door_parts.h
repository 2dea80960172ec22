#pragma once
// What every door component does to its objects: play a clip on the door's clip animation,
// play a sound once on an object's audio source, switch a collider or an object. Each step
// does nothing when its object or asset is missing, so a half-wired door stays quiet.
#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"
#include "engine/core/game_object.h"

namespace game::door {

// Makes `clip` the door's clip and plays it from its start. Its length in seconds (0 without
// a clip or an animation).
double play_clip(hf::GameObject* door, const hf::AssetRef<hf::AnimationClip>& clip);
// Sets the clip of `holder`'s audio source to `sound` and plays it once at `volume` (0..1).
void play_sound(hf::GameObject* holder, const hf::AssetRef<hf::AudioClip>& sound, float volume);
// Switches the collider of `o` (the door leaf whose collider stops taps and bodies).
void set_collider(hf::GameObject* o, bool on);
void set_active(hf::GameObject* o, bool on);

}  // namespace game::door
