#pragma once
// The audio module's part in the frame: time moves every voice on at the start of the frame,
// sources and the listener follow their objects at its end, and a scene change silences
// everything of the old scene.
#include <memory>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/ref.h"

namespace hf {

class AudioSource;
class AudioListener;

class AudioSystem final : public EngineSystem {
 public:
  explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
  // The system for this run, over open_audio_backend(window).
  static std::unique_ptr<AudioSystem> for_run(bool window);
  // The running engine's audio system, or nullptr when it has none.
  static AudioSystem* find();

  AudioMixer& mixer() { return mixer_; }
  const AudioMixer& mixer() const { return mixer_; }

  // A free sound at `position` (3D, linear roll-off from 1 to 500 units) that plays to its
  // end whatever becomes of its caller.
  VoiceId play_clip_at_point(const AssetRef<AudioClip>& clip, Vec3 position, float volume = 1);

  // The listener heard through: the first enabled one.
  AudioListener* listener() const;

  void begin_frame() override;
  void end_frame() override;
  void scene_unloading(Scene&) override;
  void scene_loaded(Scene&) override;

 private:
  friend class AudioSource;
  friend class AudioListener;
  void follow(AudioSource& source);
  void add_listener(AudioListener& listener);
  void remove_listener(AudioListener& listener);
  void follow_listener(double frame_time);

  AudioMixer mixer_;
  std::vector<Ref<AudioSource>> sources_;  // those with voices
  std::vector<Ref<AudioListener>> listeners_;  // in the order they were switched on
  bool listener_placed_ = false;
  bool scene_changed_ = false;
};

// Shorthand for the running engine's free sounds.
VoiceId play_clip_at_point(const AssetRef<AudioClip>& clip, Vec3 position, float volume = 1);

}  // namespace hf
