#pragma once
// Renders nothing. Voices still start, play for their clip's length and stop on the mixer's
// clock, so a headless run behaves like one with a sound device.
#include "engine/audio/audio_backend.h"

namespace hf {

class SilentBackend final : public AudioBackend {
 public:
  std::string_view name() const override { return "silent"; }
  void start(VoiceId, const std::shared_ptr<const AudioClip>&, const VoiceMix&) override {}
  void update(VoiceId, const VoiceMix&) override {}
  void stop(VoiceId) override {}
  void set_listener(const ListenerPose&) override {}
};

}  // namespace hf
