#pragma once
// One-shot switches: when the right collider walks in, `onl` goes on and `offl` off, once.
//   Trigger2OnOff  the player; the trigger destroys itself
//   TT             the player; the trigger switches its own object off instead
//   MonstrDead     a monster; the trigger destroys itself
#include "engine/core/registry.h"

namespace game {

struct TriggerOnOff : hf::Component {
  hf::Ref<hf::GameObject> onl;
  hf::Ref<hf::GameObject> offl;
  void on_trigger_enter(hf::Collider& other) override;
  static void describe(hf::Describe<TriggerOnOff>& d) {
    d.field("onl", &TriggerOnOff::onl);
    d.field("offl", &TriggerOnOff::offl);
  }

 private:
  bool triggerEnter = false;  // the once flag: two colliders in one step switch once
};

}  // namespace game
