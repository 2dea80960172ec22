#pragma once
// The disk delivered to the last terminal: the disk and its trigger go, the message and the
// notes come, as soon as its object wakes (or on `Win`).
#include "engine/core/registry.h"

namespace game {

struct PCQestWin : hf::Component {
  hf::Ref<hf::GameObject> SMS, ZapRUS, ZapENG, Disk, DiskIn, DiskTrigger;

  void on_start() override { Win(); }
  void Win();

  static void describe(hf::Describe<PCQestWin>& d) {
    d.field("SMS", &PCQestWin::SMS);
    d.field("ZapRUS", &PCQestWin::ZapRUS);
    d.field("ZapENG", &PCQestWin::ZapENG);
    d.field("Disk", &PCQestWin::Disk);
    d.field("DiskIn", &PCQestWin::DiskIn);
    d.field("DiskTrigger", &PCQestWin::DiskTrigger);
    d.op("Win", &PCQestWin::Win);
  }
};

}  // namespace game
