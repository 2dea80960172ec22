#pragma once
// A table of lower render resolutions for phone and tablet screens: each row lists screen
// size keys and the full-screen mode they get.
#include <vector>
#include <string_view>

#include "engine/render/screen.h"

namespace game {

struct ResolutionRow {
  std::vector<std::string_view> keys;
  hf::Resolution mode;
};

// Sets the mode of the first row listing `key`, full screen; a key no row lists changes
// nothing. Returns whether a row matched.
template <size_t N>
bool set_resolution_for(std::string_view key, const ResolutionRow (&table)[N]) {
  for (const ResolutionRow& row : table)
    for (std::string_view k : row.keys)
      if (k == key) {
        hf::Screen::set_resolution(row.mode.width, row.mode.height, true, row.mode.refresh_rate);
        return true;
      }
  return false;
}

}  // namespace game
