#pragma once
// A 3D-text button of the options screen that calls what the scene binds to it: a press
// plays the click, turns the text red for a moment and raises `onClick` at once (the
// sensitivity buttons pick a preset and move the highlight this way).
#include "engine/audio/audio_source.h"
#include "engine/core/event_list.h"
#include "engine/core/registry.h"
#include "engine/render/text_mesh.h"

namespace game {

struct OptionButton : hf::Component {
  hf::AssetRef<hf::AudioClip> touchSound;
  hf::Ref<hf::AudioSource> Sound;
  hf::Ref<hf::TextMesh> textMesh;
  hf::EventList<> onClick;

  void on_pointer_down() override;

  static void describe(hf::Describe<OptionButton>& d) {
    d.field("touchSound", &OptionButton::touchSound);
    d.field("Sound", &OptionButton::Sound);
    d.field("textMesh", &OptionButton::textMesh);
    d.field("onClick", &OptionButton::onClick);
  }
};

}  // namespace game
