#pragma once
// Two ravens take off and fly away along their paths, once, from start: both take off; then
// both fly while their path objects play their clips; when the first path's clip is over,
// both path objects (with the birds on them) and this object are removed.
#include "engine/anim/animation_clip.h"
#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"

namespace game {

struct WoronOff : hf::Component {
  hf::Ref<hf::GameObject> Woron, WoronRUT, Woron2, WoronRUT2;  // ravens and their paths
  hf::AssetRef<hf::AnimationClip> WorAnimWzlet, WorAnimFliy, RUTAnim, RUTAnim2;

  void on_start() override { start_sequence(fly_off()); }
  void die();
  static void describe(hf::Describe<WoronOff>& d) {
    d.field("Woron", &WoronOff::Woron);
    d.field("WoronRUT", &WoronOff::WoronRUT);
    d.field("Woron2", &WoronOff::Woron2);
    d.field("WoronRUT2", &WoronOff::WoronRUT2);
    d.field("WorAnimWzlet", &WoronOff::WorAnimWzlet);
    d.field("WorAnimFliy", &WoronOff::WorAnimFliy);
    d.field("RUTAnim", &WoronOff::RUTAnim);
    d.field("RUTAnim2", &WoronOff::RUTAnim2);
    d.op("die", &WoronOff::die);
  }

 private:
  hf::Sequence fly_off();
};

}  // namespace game
