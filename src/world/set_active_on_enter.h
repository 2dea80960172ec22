#pragma once
// When the player walks in: every listed object gets `active`, in list order; then, with
// `selfDestroy`, the trigger goes. Two names, one behaviour.
#include <vector>

#include "engine/core/registry.h"

namespace game {

struct setActiveOnEnter : hf::Component {
  std::vector<hf::Ref<hf::GameObject>> objectsToSet;
  bool active = true;
  bool selfDestroy = true;
  void on_trigger_enter(hf::Collider& other) override;
  static void describe(hf::Describe<setActiveOnEnter>& d) {
    d.field("objectsToSet", &setActiveOnEnter::objectsToSet);
    d.field("active", &setActiveOnEnter::active);
    d.field("selfDestroy", &setActiveOnEnter::selfDestroy);
  }

 private:
  bool fired_ = false;  // a self-destroying trigger fires once, even in the frame it goes
};

}  // namespace game
