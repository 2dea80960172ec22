/*
 * Keeps a clock and a mix for each voice and hands the results to a backend. A voice enters
 * through play(), which mixes and starts it at once; after that set() only stores new settings,
 * advance() moves the clocks and drops finished voices, and mix() works out gain and pitch again
 * and sends them on. Spatial voices are mixed against the stored listener, so set_listener() has
 * to come before the mix() that should use it.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace hf {

float distance_gain(float distance, float min_distance, float max_distance) {
  if (distance <= min_distance) return 1;
  if (distance >= max_distance) return 0;
  // With limits 1 and 500, a distance of 250.5 gives 249.5 / 499 = 0.5. If the limits are equal or
  // swapped, one of the returns above is taken first, so the divisor here is above zero.
  return (max_distance - distance) / (max_distance - min_distance);
}

float doppler_shift(Vec3 listener_position, Vec3 listener_velocity, Vec3 source_position,
                    Vec3 source_velocity, float doppler_level) {
  constexpr float speed_of_sound = 343.3f;
  // A third of the speed of sound keeps a teleport from shrieking: the shift stays in 0.5..2.
  constexpr float fastest = speed_of_sound / 3;
  Vec3 to_listener = listener_position - source_position;
  float distance = glm::length(to_listener);
  if (doppler_level <= 0 || distance < 1e-4f) return 1;
  Vec3 direction = to_listener / distance;
  float listener_speed =
      std::clamp(glm::dot(direction, listener_velocity) * doppler_level, -fastest, fastest);
  float source_speed =
      std::clamp(glm::dot(direction, source_velocity) * doppler_level, -fastest, fastest);
  // Both speeds are taken along the line from source to listener: a source coming closer counts as
  // positive and raises the pitch, a listener moving away counts as positive and lowers it. A
  // source closing at 34.33 on a still listener gives 343.3 / 308.97, about 1.11.
  return (speed_of_sound - listener_speed) / (speed_of_sound - source_speed);
}

AudioMixer::AudioMixer(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}

AudioMixer::~AudioMixer() { stop_all(); }

void AudioMixer::set_master_volume(float volume) { master_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioMixer::set_group_volume(SoundGroup group, float volume) {
  groups_[static_cast<int>(group)] = std::clamp(volume, 0.0f, 1.0f);
}

VoiceMix AudioMixer::mix_of(const VoiceSettings& s) const {
  VoiceMix m;
  m.gain = muted_ ? 0.0f : std::clamp(s.gain, 0.0f, 1.0f) * master_ * group_volume(s.group);
  m.pitch = std::max(s.pitch, 0.0f);
  m.loop = s.loop;
  m.spatial = s.spatial;
  m.position = s.position;
  if (s.spatial) {
    m.gain *= distance_gain(glm::distance(s.position, listener_.position), s.min_distance,
                            s.max_distance);
    m.pitch *= doppler_shift(listener_.position, listener_velocity_, s.position, s.velocity,
                             s.doppler_level);
  }
  return m;
}

VoiceId AudioMixer::play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
  // Ids count up from 1, so 0 can stand for "no voice": stop(), set() and voice() find nothing
  // under it.
  if (!clip) return 0;
  VoiceId id = next_id_++;
  Voice& v = voices_[id];
  v.clip = std::move(clip);
  v.settings = settings;
  v.mix = mix_of(settings);
  backend_->start(id, v.clip, v.mix);
  return id;
}

void AudioMixer::set(VoiceId id, const VoiceSettings& settings) {
  if (auto it = voices_.find(id); it != voices_.end()) it->second.settings = settings;
}

void AudioMixer::stop(VoiceId id) {
  auto it = voices_.find(id);
  if (it == voices_.end()) return;
  backend_->stop(id);  // before the clip may be released
  voices_.erase(it);
}

void AudioMixer::stop_all() {
  for (auto& [id, v] : voices_) backend_->stop(id);
  voices_.clear();
}

const AudioMixer::Voice* AudioMixer::voice(VoiceId id) const {
  auto it = voices_.find(id);
  return it == voices_.end() ? nullptr : &it->second;
}

void AudioMixer::set_listener(const ListenerPose& pose, Vec3 velocity) {
  listener_ = pose;
  listener_velocity_ = velocity;
}

void AudioMixer::advance(double seconds) {
  constexpr double slack = 1e-9;  // the same slack as timed waits, so "wait the clip's length"
                                  // finds the clip finished
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = it->second;
    double length = v.clip->length();
    // The clock uses the pitch that was asked for, not the Doppler-shifted one in the mix, so
    // movement never changes when a voice ends.
    v.time += seconds * std::max(v.settings.pitch, 0.0f);
    if (v.time + slack < length) {
      ++it;
    } else if (v.settings.loop && length > 0) {
      // A 2 s loop at 1.9 s that moves on by 0.5 s lands at 0.4 s. A looping clip of zero length
      // goes to the branch below and ends, as there is nothing to wrap around.
      v.time = std::fmod(v.time, length);
      ++it;
    } else {
      backend_->stop(it->first);
      it = voices_.erase(it);
    }
  }
}

void AudioMixer::mix() {
  backend_->set_listener(listener_);
  for (auto& [id, v] : voices_) {
    v.mix = mix_of(v.settings);
    backend_->update(id, v.mix);
  }
}

}  // namespace hf
