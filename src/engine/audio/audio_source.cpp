/*
 * Turns a component's fields into mixer voices: one main voice and a list of one-shots. Starting a
 * sound checks that it can be heard, registers the source with the audio system and then asks the
 * mixer for a voice. From then on follow() measures the object's speed, forgets finished voices
 * and sends the current fields to the rest. The source holds only voice ids, and the mixer may end
 * a voice by itself, so whether something plays is asked of the mixer each time.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace hf {

namespace {
AudioMixer* running_mixer() {
  AudioSystem* audio = AudioSystem::find();
  return audio ? &audio->mixer() : nullptr;
}
}  // namespace

// Clamped on reading too, because describe() binds the field itself with a minimum but no maximum,
// so it can hold more than 1 without set_volume() having run.
float AudioSource::volume() const { return std::clamp(volume_, 0.0f, 1.0f); }

void AudioSource::set_volume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

VoiceSettings AudioSource::settings(float volume_scale, bool looping) const {
  VoiceSettings s;
  s.group = group;
  // The scale has no upper limit here: volume 0.5 at scale 1.5 gives 0.75, while volume 1 at scale
  // 1.5 gives 1.5, which the mixer cuts back to 1.
  s.gain = volume() * std::max(volume_scale, 0.0f);
  s.pitch = pitch;
  s.loop = looping;
  s.spatial = spatial;
  s.position = transform().position();
  s.velocity = velocity_;
  s.doppler_level = doppler_level;
  s.min_distance = min_distance;
  s.max_distance = max_distance;
  return s;
}

bool AudioSource::can_play(const char* what) const {
  if (!is_active_and_enabled()) {
    log_warning("'{}': a switched-off audio source cannot {}", name(), what);
    return false;
  }
  if (!AudioSystem::find()) {
    log_warning("'{}': no audio system is running, so nothing can {}", name(), what);
    return false;
  }
  return true;
}

void AudioSource::play() {
  if (!can_play("play")) return;
  AudioSystem& audio = *AudioSystem::find();
  // Stopping comes before the clip check, so play() without a clip still silences the old one.
  audio.mixer().stop(main_);
  main_ = 0;
  if (!clip) return;
  // Has to run before the new voice exists: start_following() asks is_playing(), and a voice
  // already started would make it keep an outdated position and speed.
  start_following(audio);
  main_ = audio.mixer().play(clip.asset, settings(1, loop));
}

void AudioSource::play_one_shot(const AssetRef<AudioClip>& one_shot, float volume_scale) {
  if (!can_play("play a one-shot")) return;
  if (!one_shot) {
    log_warning("'{}': a one-shot was asked for without a clip", name());
    return;
  }
  AudioSystem& audio = *AudioSystem::find();
  start_following(audio);
  VoiceId id = audio.mixer().play(one_shot.asset, settings(volume_scale, false));
  one_shots_.push_back({id, volume_scale});
}

void AudioSource::start_following(AudioSystem& audio) {
  // A source that was silent has no speed yet to carry into its Doppler shift.
  if (!is_playing()) {
    last_position_ = transform().position();
    velocity_ = {0, 0, 0};
  }
  audio.follow(*this);
}

void AudioSource::stop() {
  if (AudioMixer* mixer = running_mixer()) {
    mixer->stop(main_);
    for (auto& o : one_shots_) mixer->stop(o.voice);
  }
  main_ = 0;
  one_shots_.clear();
}

bool AudioSource::main_clip_playing(const AudioMixer& mixer) const {
  const AudioMixer::Voice* v = mixer.voice(main_);
  // A voice may still run for a clip that has since been swapped or cleared; comparing the clips
  // makes it count as not playing even before follow() stops it.
  return v && v->clip == clip.asset;
}

bool AudioSource::is_playing() const {
  AudioMixer* mixer = running_mixer();
  if (!mixer) return false;
  if (main_clip_playing(*mixer)) return true;
  return std::any_of(one_shots_.begin(), one_shots_.end(),
                     [&](const OneShot& o) { return mixer->playing(o.voice); });
}

bool AudioSource::follow(AudioMixer& mixer, double frame_time) {
  Vec3 position = transform().position();
  // Moving 0.5 units in 0.02 s gives a speed of 25 units per second. A frame in which no time
  // passes gives zero speed instead of a division by zero.
  velocity_ = frame_time > 0 ? (position - last_position_) / static_cast<float>(frame_time)
                             : Vec3{0, 0, 0};
  last_position_ = position;
  std::erase_if(one_shots_, [&](const OneShot& o) { return !mixer.playing(o.voice); });
  if (!main_clip_playing(mixer)) {
    mixer.stop(main_);  // ended, or its clip was swapped or cleared
    main_ = 0;
  }
  if (main_) mixer.set(main_, settings(1, loop));
  for (auto& o : one_shots_) mixer.set(o.voice, settings(o.volume_scale, false));
  // On false the audio system drops this source from its list; the next sound it starts puts it
  // back.
  return main_ || !one_shots_.empty();
}

void AudioSource::on_enable() {
  // play() starts from the beginning, and on_disable() has ended the earlier voices, so switching
  // a source off and on restarts its clip and does not resume it.
  if (play_on_awake && clip) play();
}

void AudioSource::on_disable() { stop(); }

void AudioSource::describe(Describe<AudioSource>& d) {
  d.field("clip", &AudioSource::clip);
  d.field("group", &AudioSource::group);
  d.field("volume", &AudioSource::volume_).min(0);
  d.field("pitch", &AudioSource::pitch);
  d.field("loop", &AudioSource::loop);
  d.field("play_on_awake", &AudioSource::play_on_awake);
  d.field("doppler_level", &AudioSource::doppler_level);
  d.field("spatial", &AudioSource::spatial);
  d.field("min_distance", &AudioSource::min_distance).min(0);
  d.field("max_distance", &AudioSource::max_distance).min(0);
  d.op("play", &AudioSource::play);
  d.op("stop", &AudioSource::stop);
}

HF_COMPONENT(AudioSource, "AudioSource")

}  // namespace hf
