#pragma once
// Marks an object a sensor can perceive (the player carries one of each kind). Whether the
// object is perceived right now is the provider's answer to the sensor asking.
#include "engine/core/component.h"

namespace game {
class Sensor;
}

namespace game::Sensors {

class SensorDataProvider : public hf::Component {
 public:
  virtual bool IsDetecting(Sensor& sensor) = 0;
};

}  // namespace game::Sensors
