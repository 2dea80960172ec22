#pragma once
// The screamer: on start its sound (`AudioS`) comes on, the monster rushes along its path (`RUT`
// plays `RUTAnim`, `Monstr` plays `MonstrAnim`), and the self-destruct timers on `RUT` and on
// `AudioS` (their "Sparks01") are switched on, so both remove themselves when they run out.
#include "engine/anim/animation_clip.h"
#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"

namespace game {

struct ScrimerAnim : hf::Component {
  hf::Ref<hf::GameObject> AudioS, RUT, Monstr;
  hf::AssetRef<hf::AnimationClip> RUTAnim, MonstrAnim;

  void on_start() override;
  static void describe(hf::Describe<ScrimerAnim>& d) {
    d.field("AudioS", &ScrimerAnim::AudioS);
    d.field("RUT", &ScrimerAnim::RUT);
    d.field("Monstr", &ScrimerAnim::Monstr);
    d.field("RUTAnim", &ScrimerAnim::RUTAnim);
    d.field("MonstrAnim", &ScrimerAnim::MonstrAnim);
  }
};

}  // namespace game
