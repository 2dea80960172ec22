#pragma once
// What sight aims at on an object: its visibility points, in the object's own space. An object
// with no points can never be seen.
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/registry.h"
#include "monsters/sensor_data_provider.h"

namespace game::Sensors {

class VisualSensorDataProvider : public SensorDataProvider {
 public:
  std::vector<hf::Vec3> visibilityPoints;

  bool IsDetecting(Sensor&) override { return true; }
  int VisiblityPointsCount() const { return static_cast<int>(visibilityPoints.size()); }
  hf::Vec3 GetVisibilityPoint(int index) const { return visibilityPoints.at(static_cast<size_t>(index)); }

  static void describe(hf::Describe<VisualSensorDataProvider>& d) {
    d.field("visibilityPoints", &VisualSensorDataProvider::visibilityPoints);
    d.passive_record();
  }
};

}  // namespace game::Sensors
