/*
 * Applies one change to a list of scene objects, or to one object's colliders or audio source, and
 * skips references that are empty.
 */
#include "puzzles/quest_objects.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"

namespace game {

void switch_on(std::initializer_list<const hf::Ref<hf::GameObject>*> objects) {
  // The list holds addresses of fields: a field may be empty, but an address may not be null.
  for (auto* o : objects)
    if (*o) (*o)->set_active(true);
}

void switch_off(std::initializer_list<const hf::Ref<hf::GameObject>*> objects) {
  for (auto* o : objects)
    if (*o) (*o)->set_active(false);
}

void set_colliders(const hf::Ref<hf::GameObject>& object, bool enabled) {
  if (!object) return;
  for (auto* c : object->get_components<hf::Collider>()) c->set_enabled(enabled);
}

void play_on(const hf::Ref<hf::GameObject>& holder, const hf::AssetRef<hf::AudioClip>& clip, float volume) {
  play_on(holder ? holder->get_component<hf::AudioSource>() : nullptr, clip, volume);
}

void play_on(hf::AudioSource* source, const hf::AssetRef<hf::AudioClip>& clip, float volume) {
  if (!source) return;
  // An empty clip still replaces the source's old one, but nothing plays.
  source->clip = clip;
  if (clip) source->play_one_shot(clip, volume);
}

}  // namespace game
