#pragma once
// When the player walks in: `parentObject` moves under `parentTo` keeping its place in the
// world (or to the scene root when `parentTo` is empty); then, with `selfDestroy`, the
// trigger goes.
#include "engine/core/registry.h"

namespace game {

struct setParentOnEnter : hf::Component {
  hf::Ref<hf::GameObject> parentObject;
  hf::Ref<hf::GameObject> parentTo;
  bool selfDestroy = true;
  void on_trigger_enter(hf::Collider& other) override;
  static void describe(hf::Describe<setParentOnEnter>& d) {
    d.field("parentObject", &setParentOnEnter::parentObject);
    d.field("parentTo", &setParentOnEnter::parentTo);
    d.field("selfDestroy", &setParentOnEnter::selfDestroy);
  }

 private:
  bool fired_ = false;
};

}  // namespace game
