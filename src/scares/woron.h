#pragma once
// Two perched ravens fidgeting for ever, each on its own loop from start: `Woron` plays idle
// then idle 2; `Woron2` plays idle 2 then idle and rests 2.18 s a pass, so the two drift out
// of step.
#include "engine/anim/animation_clip.h"
#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"

namespace game {

struct Woron : hf::Component {
  hf::Ref<hf::GameObject> Woron1, Woron2;  // ravens with an Animation
  hf::AssetRef<hf::AnimationClip> WorAnimIdle, WorAnimIdle2;

  void on_start() override;
  static void describe(hf::Describe<Woron>& d) {
    d.field("Woron", &Woron::Woron1);
    d.field("Woron2", &Woron::Woron2);
    d.field("WorAnimIdle", &Woron::WorAnimIdle);
    d.field("WorAnimIdle2", &Woron::WorAnimIdle2);
  }

 private:
  hf::Sequence idle();
  hf::Sequence wor();
};

}  // namespace game
