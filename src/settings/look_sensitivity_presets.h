#pragma once
// The four look-sensitivity presets: the value stored under "Sen", the operation that picks
// it, and the horizontal and vertical sensitivity it gives the player's look control.
#include <array>
#include <string_view>

namespace game {

struct LookSensitivityPreset {
  int sen;
  std::string_view operation;
  float horizontal;
  float vertical;
};

inline constexpr std::array<LookSensitivityPreset, 4> look_sensitivity_presets{{
    {0, "Deff", 0.43f, 0.33f},
    {1, "Low", 0.30f, 0.25f},
    {2, "Medium", 0.53f, 0.40f},
    {3, "High", 0.63f, 0.43f},
}};

}  // namespace game
