#pragma once
// The notebook, which is also the pause screen: its menu page, the notes, the investigation
// and the options, one shown at a time; the options' five graphics presets; and the way back
// to the main menu (switching on the level's exit to it).
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/core/registry.h"
#include "settings/graphics_presets.h"

namespace game {

struct BlocnotHud : hf::Component {
  hf::Ref<hf::GameObject> Menu, Zametki, Rasledovanie, Options;
  hf::AssetRef<hf::AudioClip> touchSound, touchSound1, touchSound2;
  hf::Ref<hf::AudioSource> Sound;
  hf::Ref<hf::GameObject> MainMenu;  // the level's exit to the menu
  hf::Ref<hf::GameObject> Risunki;   // the drawing viewer

  void on_start() override { show_page(Menu); }
  void BackMenu();
  void GetZametki();
  void GetRasledovanie();
  void GetOptions();
  void SetLow() { set_preset(GraphicsPreset::Low); }
  void SetMedium() { set_preset(GraphicsPreset::Medium); }
  void SetHigh() { set_preset(GraphicsPreset::High); }
  void SetUltra() { set_preset(GraphicsPreset::Ultra); }
  void SetUltraPC() { set_preset(GraphicsPreset::UltraPC); }
  void SetMainMenu();

  static void describe(hf::Describe<BlocnotHud>& d);

 private:
  // Shows `page` and hides the other three.
  void show_page(const hf::Ref<hf::GameObject>& page) const;
  void set_preset(GraphicsPreset preset);
};

}  // namespace game
