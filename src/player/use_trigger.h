#pragma once
// A lock, door or device that takes an item: when a collider with the member's tag enters
// (the item's use object, held out in front of the player), every listed object gets
// `active`, the delete list goes, and with `selfDestroy` the trigger itself. TriggerKey,
// TriggerDisk, TriggerMonstr (for monsters) and TriggerFomka (the crowbar, no delete list):
// one class, the table in use_trigger.cpp gives each member's tag.
#include <vector>

#include "engine/core/registry.h"
#include "engine/physics/collider.h"

namespace game {

struct UseTrigger : hf::Component {
  std::vector<hf::Ref<hf::GameObject>> objectsToSet;
  std::vector<hf::Ref<hf::GameObject>> objectsToDelete;
  bool active = true;
  bool selfDestroy = true;

  void on_trigger_enter(hf::Collider& other) override;

  static void describe(hf::Describe<UseTrigger>& d) {
    d.field("objectsToSet", &UseTrigger::objectsToSet);
    d.field("objectsToDelete", &UseTrigger::objectsToDelete);
    d.field("active", &UseTrigger::active);
    d.field("selfDestroy", &UseTrigger::selfDestroy);
  }

 private:
  bool fired_ = false;  // a self-destroying trigger fires once, even in the frame it goes
};

}  // namespace game
