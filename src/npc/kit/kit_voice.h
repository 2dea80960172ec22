#pragma once
// A kit character's one audio source, on its own object (added when missing), heard up to
// `_maxDistance` with a linear fall-off, and the kit's sound rules: a looping sound is loop on,
// clip, volume, play; a one-shot plays over whatever plays; the death sound is a free sound at
// the body's place, so it outlives the character.
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "npc/groups.h"

namespace game {

class KitVoice {
 public:
  void attach(hf::GameObject& owner, float max_distance);
  hf::AudioSource* source() const { return source_; }

  void loop(const npc_types::Sound& sound, float volume);
  // Loops `sound` unless something already sounds.
  void loop_when_silent(const npc_types::Sound& sound, float volume);
  // Looping off, then `sound` as the main clip once.
  void play_once(const npc_types::Sound& sound, float volume);
  // Looping off, `sound` set, played only when nothing sounds.
  void play_once_when_silent(const npc_types::Sound& sound, float volume);
  void one_shot(const npc_types::Sound& sound, float volume);
  void looping_off();
  void stop();
  bool silent() const;
  bool holds(const npc_types::Sound& sound) const;

  static void play_free(const npc_types::Sound& sound, hf::Vec3 at, float volume);

 private:
  hf::AudioSource* source_ = nullptr;
};

}  // namespace game
