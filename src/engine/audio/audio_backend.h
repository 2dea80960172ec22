#pragma once
// What renders sound: OpenAL Soft in the window build, or the silent backend headless and in
// tests. The mixer keeps the timing and works out every voice's loudness and pitch; a
// backend only makes it heard, so both backends keep exactly the same time.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/core/maths.h"

namespace hf {

using VoiceId = std::uint64_t;  // 0 is no voice

// How one voice sounds this frame, after volume, distance and Doppler shift.
struct VoiceMix {
  float gain = 1;    // 0..1
  float pitch = 1;   // playback rate
  bool loop = false;
  bool spatial = false;  // placed in the world (panned by the listener) or flat
  Vec3 position{0, 0, 0};
};

struct ListenerPose {
  Vec3 position{0, 0, 0};
  Quat rotation{1, 0, 0, 0};
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual std::string_view name() const = 0;
  // Starts `clip` from its beginning.
  virtual void start(VoiceId id, const std::shared_ptr<const AudioClip>& clip,
                     const VoiceMix& mix) = 0;
  virtual void update(VoiceId id, const VoiceMix& mix) = 0;
  virtual void stop(VoiceId id) = 0;
  virtual void set_listener(const ListenerPose& pose) = 0;
  // Lets go of the device's copies of clips nobody holds any more (after a scene load).
  virtual void release_unused_clips() {}
};

// The backend for this run: OpenAL in the window build, silent headless. HUSHFALL_AUDIO=openal
// forces OpenAL (a headless capture through OpenAL Soft's wave writer), =silent forces silence.
// When no sound device opens, the run goes on silently and says so in one line.
std::unique_ptr<AudioBackend> open_audio_backend(bool window);

}  // namespace hf
