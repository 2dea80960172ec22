/*
 * Gives the door components steps that check the object, the asset and the needed component before
 * acting, so callers can pass an unset reference's pointer straight in.
 */
#include "world/door_parts.h"

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"

namespace game::door {

double play_clip(hf::GameObject* door, const hf::AssetRef<hf::AnimationClip>& clip) {
  if (!door || !clip) return 0;
  auto* anim = door->get_component<hf::Animation>();
  if (!anim) return 0;
  // play() takes no clip, so the clip has to be set first.
  anim->set_clip(clip);
  anim->play();
  // Returned without waiting; a sequence that needs the clip finished waits this long itself.
  return clip->length;
}

void play_sound(hf::GameObject* holder, const hf::AssetRef<hf::AudioClip>& sound, float volume) {
  if (!holder || !sound) return;
  auto* source = holder->get_component<hf::AudioSource>();
  if (!source) return;
  source->clip = sound;
  source->play_one_shot(sound, volume);
}

void set_collider(hf::GameObject* o, bool on) {
  if (!o) return;
  if (auto* c = o->get_component<hf::Collider>()) c->set_enabled(on);
}

void set_active(hf::GameObject* o, bool on) {
  if (o) o->set_active(on);
}

}  // namespace game::door
