#pragma once
// How the resolution components name a screen: its current width, "x" and its height in
// plain decimal ("1920x1080"), the key of their tables of lower render resolutions.
#include <string>

namespace game {

std::string screen_size_key();

}  // namespace game
