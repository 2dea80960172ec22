/*
 * Registers the listener with the audio system while it is enabled; without a system, both calls
 * do nothing.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"

namespace hf {

void AudioListener::on_enable() {
  if (AudioSystem* audio = AudioSystem::find()) audio->add_listener(*this);
}

void AudioListener::on_disable() {
  if (AudioSystem* audio = AudioSystem::find()) audio->remove_listener(*this);
}

HF_COMPONENT(AudioListener, "AudioListener")

}  // namespace hf
