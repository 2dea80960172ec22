#pragma once
// Something a touch sensor feels when it comes into the sensor's volume.
#include "engine/core/registry.h"
#include "monsters/sensor_data_provider.h"

namespace game::Sensors {

class TouchSensorDataProvider final : public SensorDataProvider {
 public:
  bool IsDetecting(Sensor&) override { return true; }
  static void describe(hf::Describe<TouchSensorDataProvider>& d) { d.passive_record(); }
};

}  // namespace game::Sensors
