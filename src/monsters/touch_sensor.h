#pragma once
// Touch: a touch provider coming into the sensor's trigger volume raises `onTouchStart` once,
// leaving it `onTouchEnd`.
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/registry.h"
#include "monsters/sensor.h"
#include "monsters/sensor_events.h"

namespace game::Sensors {

class TouchSensor final : public Sensor {
 public:
  TouchEvent onTouchStart;
  TouchEvent onTouchEnd;

  TouchEvent& OnTouchStart() { return onTouchStart; }
  TouchEvent& OnTouchEnd() { return onTouchEnd; }

  void on_trigger_enter(hf::Collider& other) override;
  void on_trigger_exit(hf::Collider& other) override;

  static void describe(hf::Describe<TouchSensor>& d) {
    d.field("onTouchStart", &TouchSensor::onTouchStart);
    d.field("onTouchEnd", &TouchSensor::onTouchEnd);
  }

 private:
  std::vector<hf::Ref<TouchSensorDataProvider>> providers;
};

}  // namespace game::Sensors
