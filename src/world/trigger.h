#pragma once
// Relays its volume's events to the scene: any collider entering, staying (once per physics
// step) or leaving fires the matching list with that collider. No tag test, never used up.
#include "engine/core/event_list.h"
#include "engine/core/registry.h"
#include "engine/physics/collider.h"

namespace game::Utility {

struct Trigger : hf::Component {
  void on_trigger_enter(hf::Collider& other) override { onEnter.raise(&other); }
  void on_trigger_stay(hf::Collider& other) override { onStay.raise(&other); }
  void on_trigger_exit(hf::Collider& other) override { onExit.raise(&other); }
  static void describe(hf::Describe<Trigger>& d) {
    d.field("onEnter", &Trigger::onEnter);
    d.field("onStay", &Trigger::onStay);
    d.field("onExit", &Trigger::onExit);
  }

  // Public so that code can listen as well as the scene.
  hf::EventList<hf::Collider*> onEnter;
  hf::EventList<hf::Collider*> onStay;
  hf::EventList<hf::Collider*> onExit;
};

}  // namespace game::Utility
