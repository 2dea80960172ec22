#pragma once
// Fires its event list `delay` seconds after the scene asks it to (`Invoke`), through a
// delayed call by name, so stopping sequences never cancels it.
#include "engine/core/event_list.h"
#include "engine/core/registry.h"

namespace game::Utility {

struct DelayedInvoker : hf::Component {
  void SetDelay(float seconds) { delay = seconds; }
  void Invoke() { call_later("DoInvoke", delay); }
  void DoInvoke() { events.raise(); }
  static void describe(hf::Describe<DelayedInvoker>& d) {
    d.field("delay", &DelayedInvoker::delay);
    d.field("events", &DelayedInvoker::events);
    d.op("SetDelay", &DelayedInvoker::SetDelay);
    d.op("Invoke", &DelayedInvoker::Invoke);
    d.op("DoInvoke", &DelayedInvoker::DoInvoke);
  }

 private:
  float delay = 0;
  hf::EventList<> events;
};

}  // namespace game::Utility
