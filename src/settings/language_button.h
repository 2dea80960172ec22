#pragma once
// The options screen's language buttons `RUSO` (Russian) and `ENGO` (English): a 3D-text
// button whose press darkens the screen, swaps the menu's two language variants behind the
// dark, stores the language and clears again. Other bilingual objects follow the stored
// language the next time their scene loads.
#include "engine/audio/audio_source.h"
#include "engine/core/registry.h"
#include "engine/render/text_mesh.h"

namespace game {

struct LanguageButton : hf::Component {
  hf::Ref<hf::GameObject> RUS;  // the menu's Russian variant
  hf::Ref<hf::GameObject> ENG;  // the menu's English variant
  hf::AssetRef<hf::AudioClip> touchSound;
  hf::Ref<hf::AudioSource> Sound;
  hf::Ref<hf::TextMesh> textMesh;

  void on_pointer_down() override;
  hf::Sequence switch_language();

  static void describe(hf::Describe<LanguageButton>& d) {
    d.field("RUS", &LanguageButton::RUS);
    d.field("ENG", &LanguageButton::ENG);
    d.field("touchSound", &LanguageButton::touchSound);
    d.field("Sound", &LanguageButton::Sound);
    d.field("textMesh", &LanguageButton::textMesh);
  }
};

}  // namespace game
