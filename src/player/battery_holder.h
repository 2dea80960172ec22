#pragma once
// A battery lying in the level: a tap hands it to the scene's camcorder and the battery
// leaves the level. With no camcorder in the scene the tap does nothing and it stays.
#include "engine/core/registry.h"
#include "player/battery.h"

namespace game {

struct BatteryHolder : hf::Component {
  void on_start() override { m_battery = Battery{}; }
  void PickUp();

  static void describe(hf::Describe<BatteryHolder>& d) { d.op("PickUp", &BatteryHolder::PickUp); }

 private:
  Battery m_battery;
};

}  // namespace game
