#pragma once
// The render resolutions the game picks for high-resolution phone and tablet screens, looked
// up by the screen's size key ("1920x1080": width, "x", height).
#include <string>

namespace game {

struct ScreenMode {
  int width;
  int height;
  int refresh_rate;
  bool operator==(const ScreenMode&) const = default;
};

std::string screen_size_key(int width, int height);

}  // namespace game
