#include "engine/audio/openal_backend.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "engine/core/log.h"

namespace hf {

namespace {
// Our world is left-handed (+Z forward); OpenAL's is right-handed (-Z forward).
Vec3 to_al(Vec3 v) { return {v.x, v.y, -v.z}; }

// OpenAL Soft and the sound servers it tries (ALSA, JACK, PulseAudio) print their own lines
// on stderr when no device answers; the game says it once in its own words instead. They stay
// visible with --verbose, for finding out why.
class LibraryLinesMuted {
 public:
  LibraryLinesMuted() {
    if (log_verbose()) return;
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
    if (null >= 0) ::close(null);
  }
  ~LibraryLinesMuted() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  LibraryLinesMuted(const LibraryLinesMuted&) = delete;
  LibraryLinesMuted& operator=(const LibraryLinesMuted&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace

std::unique_ptr<OpenAlBackend> OpenAlBackend::open(std::string& error) {
  LibraryLinesMuted quiet;
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    error = "no sound device";
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    error = "the sound device refused to play";
    return nullptr;
  }
  // The mixer has already applied distance and Doppler to every voice.
  alDistanceModel(AL_NONE);
  alDopplerFactor(0.0f);
  return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(device, context));
}

OpenAlBackend::~OpenAlBackend() {
  for (auto& [id, source] : sources_) {
    alSourceStop(source);
    alDeleteSources(1, &source);
  }
  for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer.id);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);  // the wave writer finishes its file here
}

void OpenAlBackend::release_unused_clips() {
  // A clip nobody holds any more has no voice either, so its buffer is free.
  for (auto it = buffers_.begin(); it != buffers_.end();) {
    if (it->second.clip.expired()) {
      alDeleteBuffers(1, &it->second.id);
      it = buffers_.erase(it);
    } else {
      ++it;
    }
  }
}

ALuint OpenAlBackend::buffer_for(const std::shared_ptr<const AudioClip>& clip) {
  release_unused_clips();  // a clip freed since may have left its address to this one
  if (auto it = buffers_.find(clip.get()); it != buffers_.end()) return it->second.id;
  std::string error;
  if (!clip->bring_back_samples(error)) {
    log_error("audio: {}; the clip '{}' is not heard", error, clip->name());
    buffers_[clip.get()] = Buffer{clip, 0};  // said once, not at every play
    return 0;
  }
  ALuint id = 0;
  alGenBuffers(1, &id);
  const auto& s = clip->samples();
  alBufferData(id, clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, s.data(),
               static_cast<ALsizei>(s.size() * sizeof(s[0])), clip->sample_rate());
  if (alGetError() != AL_NO_ERROR) {
    log_warning("audio: the clip '{}' could not be handed to the sound device", clip->name());
    alDeleteBuffers(1, &id);
    return 0;
  }
  clip->let_go_of_samples();  // OpenAL keeps its own copy
  buffers_[clip.get()] = Buffer{clip, id};
  return id;
}

void OpenAlBackend::start(VoiceId id, const std::shared_ptr<const AudioClip>& clip,
                          const VoiceMix& mix) {
  if (clip->frames() == 0) return;
  ALuint buffer = buffer_for(clip);
  if (!buffer) return;
  alGetError();
  ALuint source = 0;
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) {
    // The voice still keeps its time; it is just not heard.
    if (!warned_out_of_sources_)
      log_warning("audio: the sound device has no more voices; some sounds are not heard");
    warned_out_of_sources_ = true;
    return;
  }
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
  sources_[id] = source;
  update(id, mix);
  alSourcePlay(source);
}

void OpenAlBackend::update(VoiceId id, const VoiceMix& mix) {
  auto it = sources_.find(id);
  if (it == sources_.end()) return;
  ALuint s = it->second;
  alSourcef(s, AL_GAIN, std::clamp(mix.gain, 0.0f, 1.0f));
  alSourcef(s, AL_PITCH, std::max(mix.pitch, 0.0f));
  alSourcei(s, AL_LOOPING, mix.loop ? AL_TRUE : AL_FALSE);
  alSourcei(s, AL_SOURCE_RELATIVE, mix.spatial ? AL_FALSE : AL_TRUE);
  Vec3 p = mix.spatial ? to_al(mix.position) : Vec3{0, 0, 0};
  alSource3f(s, AL_POSITION, p.x, p.y, p.z);
}

void OpenAlBackend::stop(VoiceId id) {
  auto it = sources_.find(id);
  if (it == sources_.end()) return;
  alSourceStop(it->second);
  alDeleteSources(1, &it->second);
  sources_.erase(it);
}

void OpenAlBackend::set_listener(const ListenerPose& pose) {
  Vec3 p = to_al(pose.position);
  Vec3 at = to_al(pose.rotation * Vec3{0, 0, 1});
  Vec3 up = to_al(pose.rotation * Vec3{0, 1, 0});
  float orientation[6] = {at.x, at.y, at.z, up.x, up.y, up.z};
  alListener3f(AL_POSITION, p.x, p.y, p.z);
  alListenerfv(AL_ORIENTATION, orientation);
}

}  // namespace hf
