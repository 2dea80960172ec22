#pragma once
// A sound emitter on a scene object. It has one main clip (play, stop, loop) and any number of
// one-shots layered over it; all of them follow the object and share its volume and pitch.
// It plays only while it is enabled on an active object: switching it off stops it.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace hf {

template <>
struct EnumNames<SoundGroup> {
  static constexpr std::pair<SoundGroup, const char*> table[] = {
      {SoundGroup::effects, "effects"}, {SoundGroup::ambience, "ambience"}, {SoundGroup::music, "music"}};
};

class AudioSystem;

class AudioSource final : public Component {
 public:
  // The main clip, played by play(). Setting another clip (or none) silences the one playing.
  AssetRef<AudioClip> clip;
  bool loop = false;
  bool play_on_awake = true;  // play the main clip whenever the source is switched on
  float pitch = 1;
  float doppler_level = 1;
  bool spatial = false;  // heard from where it is (3D) or the same everywhere (2D)
  SoundGroup group = SoundGroup::effects;  // effects, ambience or music: its volume group
  float min_distance = 1;    // full volume up to here,
  float max_distance = 500;  // falling linearly to silence here

  // Held in 0..1: values above 1 act as 1, below 0 as 0.
  float volume() const;
  void set_volume(float volume);

  // The main clip from its start, replacing whatever main clip was playing.
  void play();
  // `clip` once over whatever plays, at volume × volume_scale.
  void play_one_shot(const AssetRef<AudioClip>& clip, float volume_scale = 1);
  // Silences the main clip and every one-shot.
  void stop();
  // True while the main clip or any one-shot plays.
  bool is_playing() const;

  void on_enable() override;
  void on_disable() override;

  static void describe(Describe<AudioSource>& d);

 private:
  friend class AudioSystem;
  struct OneShot {
    VoiceId voice;
    float volume_scale;
  };
  // Moves every voice along with the object; false once none is left.
  bool follow(AudioMixer& mixer, double frame_time);
  VoiceSettings settings(float volume_scale, bool looping) const;
  bool can_play(const char* what) const;
  bool main_clip_playing(const AudioMixer& mixer) const;
  void start_following(AudioSystem& audio);

  float volume_ = 1;
  VoiceId main_ = 0;
  std::vector<OneShot> one_shots_;
  Vec3 last_position_{0, 0, 0};
  Vec3 velocity_{0, 0, 0};
};

}  // namespace hf
