#pragma once
// Hearing. Audio providers whose colliders come into the sensor's trigger volume are
// candidates; a pass asks one of them a frame how loud it is at the sensor, raises
// `onDetected` for each at or above `threshold`, and rests 0.3 s before the next pass.
// Disabling it stops the passes.
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/registry.h"
#include "monsters/sensor.h"
#include "monsters/sensor_events.h"

namespace game::Sensors {

class AudioSensor final : public Sensor {
 public:
  static constexpr double kPause = 0.3;
  float threshold = 10;
  AudioEvent onDetected;

  AudioEvent& OnDetected() { return onDetected; }
  int candidate_count() const { return static_cast<int>(dataProviders.size()); }

  void on_enable() override;
  void on_disable() override;
  void on_trigger_enter(hf::Collider& other) override;
  void on_trigger_exit(hf::Collider& other) override;

  static void describe(hf::Describe<AudioSensor>& d) {
    d.field("threshold", &AudioSensor::threshold);
    d.field("onDetected", &AudioSensor::onDetected);
  }

 private:
  hf::Sequence pass();
  std::vector<hf::Ref<AudioSensorDataProvider>> dataProviders;
};

}  // namespace game::Sensors
