#pragma once
// Two dogs walk to their places and sit: 5 s after start the first walks its path
// (`DOGRUT1` plays `DOGRUTA`) and sits when it ends; 6 s after start the second does the same
// on its own path.
#include "engine/anim/animation_clip.h"
#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"

namespace game {

struct Doog1Anim : hf::Component {
  hf::Ref<hf::GameObject> DOG1, DOG2;
  hf::AssetRef<hf::AnimationClip> DOGWalk, DOGSit, DOGSit2;
  hf::Ref<hf::GameObject> DOGRUT1, DOGRUT2;
  hf::AssetRef<hf::AnimationClip> DOGRUTA, DOGRUTA2;

  void on_start() override;
  static void describe(hf::Describe<Doog1Anim>& d) {
    d.field("DOG1", &Doog1Anim::DOG1);
    d.field("DOG2", &Doog1Anim::DOG2);
    d.field("DOGWalk", &Doog1Anim::DOGWalk);
    d.field("DOGSit", &Doog1Anim::DOGSit);
    d.field("DOGSit2", &Doog1Anim::DOGSit2);
    d.field("DOGRUT1", &Doog1Anim::DOGRUT1);
    d.field("DOGRUT2", &Doog1Anim::DOGRUT2);
    d.field("DOGRUTA", &Doog1Anim::DOGRUTA);
    d.field("DOGRUTA2", &Doog1Anim::DOGRUTA2);
  }

 private:
  hf::Sequence walk(double after, hf::GameObject* dog, hf::GameObject* path,
                    hf::AssetRef<hf::AnimationClip> route, hf::AssetRef<hf::AnimationClip> sit);
};

}  // namespace game
