#pragma once
// The older settings panel: lights the stored graphics preset when it opens, and offers each
// preset's look as an operation for buttons that only move the highlight.
#include "settings/graphics_indicators.h"

namespace game {

struct SettingsGlobal : hf::Component, GraphicsIndicators {
  void on_start() override { show_stored(ultra_pc_on_last); }

  void LOW() { show(GraphicsPreset::Low, ultra_pc_on_last); }
  void MEDIUM() { show(GraphicsPreset::Medium, ultra_pc_on_last); }
  void HIGTHS() { show(GraphicsPreset::High, ultra_pc_on_last); }
  void ULTRA() { show(GraphicsPreset::Ultra, ultra_pc_on_last); }
  void ULTRAPC() { show(GraphicsPreset::UltraPC, ultra_pc_on_last); }

  static void describe(hf::Describe<SettingsGlobal>& d) {
    describe_fields(d, ultra_pc_on_last);
    d.op("LOW", &SettingsGlobal::LOW);
    d.op("MEDIUM", &SettingsGlobal::MEDIUM);
    d.op("HIGTHS", &SettingsGlobal::HIGTHS);
    d.op("ULTRA", &SettingsGlobal::ULTRA);
    d.op("ULTRAPC", &SettingsGlobal::ULTRAPC);
  }
};

}  // namespace game
