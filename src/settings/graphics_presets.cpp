/*
 * Finds a preset's row by stored number or by enum value.
 */
#include "settings/graphics_presets.h"

namespace game {

const GraphicsPresetRow* preset_for_seting(int seting) {
  for (const GraphicsPresetRow& row : graphics_presets)
    if (row.seting == seting) return &row;
  return nullptr;
}

const GraphicsPresetRow& preset_row(GraphicsPreset preset) {
  // Indexing works only while the rows keep the enum's order: High is 2, the third row.
  return graphics_presets[static_cast<size_t>(preset)];
}

}  // namespace game
