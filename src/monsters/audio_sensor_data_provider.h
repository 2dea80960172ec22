#pragma once
// Something that can be heard: how loud it is at a listening position.
#include "engine/core/maths.h"
#include "monsters/sensor_data_provider.h"

namespace game::Sensors {

class AudioSensorDataProvider : public SensorDataProvider {
 public:
  bool IsDetecting(Sensor&) override { return true; }
  virtual float GetVolume(hf::Vec3 position) = 0;
};

}  // namespace game::Sensors
