#pragma once
// Plays voices through OpenAL Soft. Distance and Doppler are already in each voice's gain and
// pitch, so OpenAL only pans spatial voices around the listener.
#include <AL/al.h>
#include <AL/alc.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/audio_backend.h"

namespace hf {

class OpenAlBackend final : public AudioBackend {
 public:
  // The default device, or nullptr with `error` saying why none opened.
  static std::unique_ptr<OpenAlBackend> open(std::string& error);
  ~OpenAlBackend() override;
  OpenAlBackend(const OpenAlBackend&) = delete;
  OpenAlBackend& operator=(const OpenAlBackend&) = delete;

  std::string_view name() const override { return "openal"; }
  void start(VoiceId id, const std::shared_ptr<const AudioClip>& clip,
             const VoiceMix& mix) override;
  void update(VoiceId id, const VoiceMix& mix) override;
  void stop(VoiceId id) override;
  void set_listener(const ListenerPose& pose) override;
  void release_unused_clips() override;
  std::size_t clips_held() const { return buffers_.size(); }  // the device's copies of clips

 private:
  OpenAlBackend(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
  ALuint buffer_for(const std::shared_ptr<const AudioClip>& clip);

  struct Buffer {
    std::weak_ptr<const AudioClip> clip;
    ALuint id = 0;
  };
  ALCdevice* device_;
  ALCcontext* context_;
  std::map<const AudioClip*, Buffer> buffers_;
  std::unordered_map<VoiceId, ALuint> sources_;
  bool warned_out_of_sources_ = false;
};

}  // namespace hf
