/*
 * Ties the mixer to the engine's frames and scene changes. The clocks move on at the start of a
 * frame; at its end the listener and the sources report where they are, and the mixer sends the
 * result to the backend. A source is listed while it has voices: starting a sound adds it, and
 * end_frame() removes it once none is left. Sounds played at a point belong to no source and live
 * in the mixer alone.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/fast_forward.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace hf {

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : mixer_(std::move(backend)) {}

std::unique_ptr<AudioSystem> AudioSystem::for_run(bool window) {
  std::unique_ptr<AudioBackend> backend = open_audio_backend(window);
  // The silent backend plays nothing, so a run with it loads clips without decoding them.
  AudioClip::set_decoding(backend->name() != "silent");
  return std::make_unique<AudioSystem>(std::move(backend));
}

AudioSystem* AudioSystem::find() {
  return Engine::exists() ? Engine::current().system<AudioSystem>() : nullptr;
}

VoiceId AudioSystem::play_clip_at_point(const AssetRef<AudioClip>& clip, Vec3 position,
                                        float volume) {
  if (!clip) {
    log_warning("a sound at a point was asked for without a clip");
    return 0;
  }
  // The velocity stays zero, so only a moving listener can bend the pitch of such a sound.
  VoiceSettings s;
  s.gain = volume;
  s.spatial = true;
  s.position = position;
  return mixer_.play(clip.asset, s);
}

AudioListener* AudioSystem::listener() const {
  for (auto& l : listeners_)
    if (l && l->is_active_and_enabled()) return l.get();
  return nullptr;
}

void AudioSystem::begin_frame() {
  // The asset cache lets go of the last scene's clips after a load; the device's copies of
  // them go at the next frame, not whenever the next sound happens to start.
  if (scene_changed_) mixer_.backend().release_unused_clips();
  scene_changed_ = false;
  mixer_.advance(Engine::current().time().frame_delta);
}

void AudioSystem::end_frame() {
  double frame_time = Engine::current().time().frame_delta;
  follow_listener(frame_time);
  mixer_.set_muted(FastForward::active());
  // The predicate does the work as well: follow() updates the source's voices, and its result
  // decides whether the source stays listed.
  std::erase_if(sources_, [&](const Ref<AudioSource>& s) {
    return !s || !s->follow(mixer_, frame_time);
  });
  // Comes last because it reads the listener, the mute flag and the settings stored above.
  mixer_.mix();
}

void AudioSystem::follow_listener(double frame_time) {
  AudioListener* l = listener();
  if (!l) return;
  ListenerPose pose{l->transform().position(), l->transform().rotation()};
  Vec3 velocity{0, 0, 0};
  // The first pose has no earlier one to be measured against; the gap to the mixer's initial pose
  // would pass for a leap made within one frame.
  if (listener_placed_ && frame_time > 0)
    velocity = (pose.position - mixer_.listener().position) / static_cast<float>(frame_time);
  mixer_.set_listener(pose, velocity);
  listener_placed_ = true;
}

void AudioSystem::follow(AudioSource& source) {
  // A source listed twice would be followed twice a frame, and the second pass would measure no
  // movement and wipe out its speed.
  for (auto& s : sources_)
    if (s.get() == &source) return;
  sources_.emplace_back(&source);
}

void AudioSystem::add_listener(AudioListener& listener) {
  // Removing first keeps one entry per listener and moves it to the back, behind those switched on
  // earlier.
  remove_listener(listener);
  listeners_.emplace_back(&listener);
}

void AudioSystem::remove_listener(AudioListener& listener) {
  std::erase_if(listeners_, [&](const Ref<AudioListener>& l) { return !l || l.get() == &listener; });
}

void AudioSystem::scene_unloading(Scene&) {
  // Sources may still hold ids of these voices. The mixer counts ids upward and does not hand them
  // out again, so an old id finds nothing and cannot touch a later sound.
  mixer_.stop_all();
  sources_.clear();
}

void AudioSystem::scene_loaded(Scene&) { scene_changed_ = true; }

VoiceId play_clip_at_point(const AssetRef<AudioClip>& clip, Vec3 position, float volume) {
  AudioSystem* audio = AudioSystem::find();
  if (!audio) {
    log_warning("no audio system is running: the sound '{}' is not played", clip.path);
    return 0;
  }
  return audio->play_clip_at_point(clip, position, volume);
}

}  // namespace hf
