/*
 * One class serves five buttons: it is registered once per preset row, and a press finds its row
 * again by comparing the row's name with its own type name. That row supplies the quality level,
 * the stored number and the look to light.
 */
#include "settings/graphics_preset_button.h"

#include "engine/prefs/pref_store.h"
#include "engine/render/quality.h"
#include "flow/progress_keys.h"
#include "flow/text_button.h"

namespace game {

const GraphicsPresetRow& GraphicsPresetButton::preset() const {
  for (const GraphicsPresetRow& row : graphics_presets)
    if (row.name == type_name()) return row;
  return graphics_presets.front();  // every member is registered from a row
}

void GraphicsPresetButton::on_pointer_down() {
  play_click(Sound, touchSound);
  const GraphicsPresetRow& row = preset();
  hf::Quality::set_level(row.quality_level);
  hf::prefs().set_int(key::seting, row.seting);
  show(row.preset, ons_then_offs);
}

// One member per preset, under the preset's name.
[[maybe_unused]] static const bool registered = [] {
  // This runs during static initialisation, when the constexpr table is already usable.
  for (const GraphicsPresetRow& row : graphics_presets)
    hf::register_component<GraphicsPresetButton>(std::string(row.name));
  return true;
}();

}  // namespace game
