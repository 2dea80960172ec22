/*
 * Picks the sound output from the window flag, which the environment variable can override, and
 * falls back to silence when OpenAL doesn't open.
 */
#include "engine/audio/audio_backend.h"

#include <cstdlib>
#include <string>

#include "engine/audio/openal_backend.h"
#include "engine/audio/silent_backend.h"
#include "engine/core/log.h"

namespace hf {

std::unique_ptr<AudioBackend> open_audio_backend(bool window) {
  bool want_openal = window;
  // An empty variable counts as unset; an unknown value warns and leaves the window's choice
  // standing.
  if (const char* forced = std::getenv("HUSHFALL_AUDIO"); forced && *forced) {
    std::string choice = forced;
    if (choice == "openal")
      want_openal = true;
    else if (choice == "silent")
      want_openal = false;
    else
      log_warning("HUSHFALL_AUDIO='{}' is neither 'openal' nor 'silent'; ignored", choice);
  }
  if (!want_openal) return std::make_unique<SilentBackend>();
  std::string error;
  if (auto openal = OpenAlBackend::open(error)) return openal;
  log_notice("audio: {}; the game plays silently", error);
  return std::make_unique<SilentBackend>();
}

}  // namespace hf
