#pragma once
// Every voice that sounds: a clip, where it has got to, and how its owner wants it to sound.
// Time moves only when the mixer is advanced (by the engine's frame time), so a clip plays
// for exactly its length in game time whether or not a sound device is listening.
#include <map>
#include <memory>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/maths.h"

namespace hf {

// The volume groups every voice belongs to; each has a volume, under the master volume.
enum class SoundGroup { effects, ambience, music };
inline constexpr int sound_group_count = 3;

// What a voice's owner asks for; the mixer turns it into a VoiceMix each frame.
struct VoiceSettings {
  SoundGroup group = SoundGroup::effects;
  float gain = 1;  // volume (times a one-shot's scale), 0..1
  float pitch = 1;
  bool loop = false;
  bool spatial = false;
  Vec3 position{0, 0, 0};
  Vec3 velocity{0, 0, 0};
  float doppler_level = 1;
  float min_distance = 1;
  float max_distance = 500;
};

// Linear roll-off: full up to min_distance, silent from max_distance on.
float distance_gain(float distance, float min_distance, float max_distance);
// Playback-rate factor of a moving source heard by a moving listener; 1 at doppler_level 0.
float doppler_shift(Vec3 listener_position, Vec3 listener_velocity, Vec3 source_position,
                    Vec3 source_velocity, float doppler_level);

class AudioMixer {
 public:
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    VoiceSettings settings;
    double time = 0;  // seconds into the clip
    VoiceMix mix;     // as last handed to the backend
  };

  explicit AudioMixer(std::unique_ptr<AudioBackend> backend);
  ~AudioMixer();
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  // Starts `clip` from its beginning; 0 when there is no clip.
  VoiceId play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings);
  // New settings take effect at the next mix().
  void set(VoiceId id, const VoiceSettings& settings);
  void stop(VoiceId id);
  void stop_all();
  bool playing(VoiceId id) const { return voices_.count(id) != 0; }
  const Voice* voice(VoiceId id) const;
  const std::map<VoiceId, Voice>& voices() const { return voices_; }

  void set_listener(const ListenerPose& pose, Vec3 velocity);
  const ListenerPose& listener() const { return listener_; }

  // Time passes: voices move on by `seconds` times their pitch, and those past the end of a
  // clip that does not loop stop.
  void advance(double seconds);
  // Hands every voice's loudness, pitch and place, and the listener, to the backend.
  void mix();

  AudioBackend& backend() const { return *backend_; }

  // A muted mixer hands every voice to the backend at no volume (fast-forwarding).
  void set_muted(bool muted) { muted_ = muted; }
  // Volumes 0..1 (clamped), 1 unless set: every voice's gain is times its group's and the
  // master's.
  void set_master_volume(float volume);
  void set_group_volume(SoundGroup group, float volume);
  float master_volume() const { return master_; }
  float group_volume(SoundGroup group) const { return groups_[static_cast<int>(group)]; }

 private:
  VoiceMix mix_of(const VoiceSettings& s) const;
  bool muted_ = false;
  float master_ = 1;
  float groups_[sound_group_count] = {1, 1, 1};

  std::unique_ptr<AudioBackend> backend_;
  std::map<VoiceId, Voice> voices_;
  VoiceId next_id_ = 1;
  ListenerPose listener_;
  Vec3 listener_velocity_{0, 0, 0};
};

}  // namespace hf
