/*
 * Builds the key from the resolution at the moment of the call, so a mode set earlier changes the
 * result.
 */
#include "settings/screen_size_key.h"

#include <fmt/format.h>

#include "engine/render/screen.h"

namespace game {

std::string screen_size_key() {
  hf::Resolution screen = hf::Screen::current_resolution();
  return fmt::format("{}x{}", screen.width, screen.height);
}

}  // namespace game
