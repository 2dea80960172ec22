/*
 * Drives the one audio source a character is heard through. attach() must run first, since it sets
 * the pointer the other calls test; until then they do nothing and the character counts as silent.
 * The looping and single-play calls share that source's clip and loop flag, so a later one
 * replaces what an earlier one set up, while play_free() needs no source at all.
 */
#include "npc/kit/kit_voice.h"

#include "engine/audio/audio_system.h"

namespace game {

void KitVoice::attach(hf::GameObject& owner, float max_distance) {
  source_ = owner.get_component<hf::AudioSource>();
  if (!source_) {
    source_ = &owner.add_component<hf::AudioSource>();
    // A source added here stays quiet until asked; one already on the object keeps its own
    // setting.
    source_->play_on_awake = false;
  }
  source_->spatial = true;
  source_->min_distance = 1;
  source_->max_distance = max_distance;
}

void KitVoice::loop(const npc_types::Sound& sound, float volume) {
  if (!source_ || !sound) return;
  source_->loop = true;
  source_->clip = sound;
  source_->set_volume(volume);
  source_->play();
}

void KitVoice::loop_when_silent(const npc_types::Sound& sound, float volume) {
  if (silent()) loop(sound, volume);
}

void KitVoice::play_once(const npc_types::Sound& sound, float volume) {
  if (!source_ || !sound) return;
  source_->loop = false;
  source_->clip = sound;
  source_->set_volume(volume);
  source_->play();
}

// A call made while something sounds still sets loop, clip and volume; only play() is held back,
// so repeated calls do not restart the sound.
void KitVoice::play_once_when_silent(const npc_types::Sound& sound, float volume) {
  if (!source_ || !sound) return;
  source_->loop = false;
  if (!holds(sound)) source_->clip = sound;
  source_->set_volume(volume);
  if (!source_->is_playing()) source_->play();
}

void KitVoice::one_shot(const npc_types::Sound& sound, float volume) {
  if (source_ && sound) source_->play_one_shot(sound, volume);
}

void KitVoice::looping_off() {
  if (source_) source_->loop = false;
}

void KitVoice::stop() {
  if (source_) source_->stop();
}

bool KitVoice::silent() const { return !source_ || !source_->is_playing(); }

bool KitVoice::holds(const npc_types::Sound& sound) const {
  return source_ && sound && source_->clip.asset == sound.asset;
}

void KitVoice::play_free(const npc_types::Sound& sound, hf::Vec3 at, float volume) {
  if (sound) hf::play_clip_at_point(sound, at, volume);
}

}  // namespace game
