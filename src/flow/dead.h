#pragma once
// The death scene: the coffin lid closes, the death text shows, the screen darkens slowly
// and the main menu returns. Three sequences one after the other: Up, END, LOAD.
#include "engine/anim/animation_clip.h"
#include "engine/core/assets.h"
#include "engine/core/registry.h"

namespace game {

struct Dead : hf::Component {
  hf::Ref<hf::GameObject> Grob;  // the coffin, with a clip animation
  hf::Ref<hf::GameObject> Leng;  // shown once the lid has closed
  hf::AssetRef<hf::AnimationClip> GrobClose;

  void on_start() override;
  hf::Sequence Up();
  hf::Sequence END();
  hf::Sequence LOAD();

  static void describe(hf::Describe<Dead>& d) {
    d.field("Grob", &Dead::Grob);
    d.field("Leng", &Dead::Leng);
    d.field("GrobClose", &Dead::GrobClose);
  }
};

}  // namespace game
