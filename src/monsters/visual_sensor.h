#pragma once
// Sight. Providers whose colliders come into the sensor's trigger volume are candidates; once
// a frame a pass sweeps a sphere of radius `minHole` from the sensor towards each candidate's
// visibility points, against the colliders on `visibilityBlockers` (trigger volumes and the
// player's own body, on PlayerBody, never block), and the first clear point means seen.
// `onBecomeVisible` and `onBecomeInvisible` mark the changes; leaving the volume ends being
// seen at once. Enabling it again stops the pass it had, so one pass runs a frame.
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/core/registry.h"
#include "monsters/sensor.h"
#include "monsters/sensor_events.h"

namespace game::Sensors {

class VisualSensor final : public Sensor {
 public:
  float minHole = 0.3f;
  VisiblityEvent onBecomeVisible;
  VisiblityEvent onBecomeInvisible;
  hf::LayerMask visibilityBlockers;

  VisiblityEvent& OnBecomeVisible() { return onBecomeVisible; }
  VisiblityEvent& OnBecomeInvisible() { return onBecomeInvisible; }
  int VisibleCount() const { return static_cast<int>(visible.size()); }
  VisualSensorDataProvider* GetVisible(int index) const;
  // One point's line of sight from the sensor (the pass's test, for the editor and tests).
  bool clear_line_to(hf::Vec3 point) const;

  void on_enable() override;
  void on_trigger_enter(hf::Collider& other) override;
  void on_trigger_exit(hf::Collider& other) override;

  static void describe(hf::Describe<VisualSensor>& d) {
    d.field("minHole", &VisualSensor::minHole).min(0);
    d.field("onBecomeVisible", &VisualSensor::onBecomeVisible);
    d.field("onBecomeInvisible", &VisualSensor::onBecomeInvisible);
    d.field("visibilityBlockers", &VisualSensor::visibilityBlockers);
  }

 private:
  hf::Sequence pass();
  bool seen(VisualSensorDataProvider& provider);
  std::vector<hf::Ref<VisualSensorDataProvider>> dataProviders;
  std::vector<hf::Ref<VisualSensorDataProvider>> potentiallyVisible;
  std::vector<hf::Ref<VisualSensorDataProvider>> visible;
};

}  // namespace game::Sensors
