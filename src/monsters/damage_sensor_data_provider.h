#pragma once
// Something whose harm a damage sensor is told of (a tripwire, a bell the player rings).
#include "engine/core/registry.h"
#include "monsters/sensor_data_provider.h"

namespace game::Sensors {

class DamageSensorDataProvider final : public SensorDataProvider {
 public:
  bool IsDetecting(Sensor&) override { return true; }
  static void describe(hf::Describe<DamageSensorDataProvider>& d) { d.passive_record(); }
};

}  // namespace game::Sensors
