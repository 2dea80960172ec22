#pragma once
// The five graphics presets: the value each stores under "seting" and the renderer's quality
// level it selects (an index into the quality list; level 1 is never chosen).
#include <array>
#include <string_view>

namespace game {

enum class GraphicsPreset { Low, Medium, High, Ultra, UltraPC };

struct GraphicsPresetRow {
  GraphicsPreset preset;
  std::string_view name;
  int seting;
  int quality_level;
};

inline constexpr std::array<GraphicsPresetRow, 5> graphics_presets{{
    {GraphicsPreset::Low, "Low", 4, 0},
    {GraphicsPreset::Medium, "Medium", 3, 2},
    {GraphicsPreset::High, "High", 2, 3},
    {GraphicsPreset::Ultra, "Ultra", 1, 4},
    {GraphicsPreset::UltraPC, "UltraPC", 5, 5},
}};

// The row storing `seting`, or nullptr for a value no preset stores (0 on a fresh store).
const GraphicsPresetRow* preset_for_seting(int seting);
const GraphicsPresetRow& preset_row(GraphicsPreset preset);

}  // namespace game
