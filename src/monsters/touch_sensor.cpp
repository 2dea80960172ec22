/*
 * Keeps a list of the touch providers now held as touching and raises an event only when that list
 * changes.
 */
#include "monsters/touch_sensor.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace game::Sensors {

void TouchSensor::on_trigger_enter(hf::Collider& other) {
  auto* p = other.object().get_component<TouchSensorDataProvider>();
  // A provider already listed, such as one entering with a second collider, raises nothing.
  if (!p || std::find(providers.begin(), providers.end(), p) != providers.end()) return;
  p->mark_read();
  providers.emplace_back(p);
  onTouchStart.raise(p);
}

void TouchSensor::on_trigger_exit(hf::Collider& other) {
  auto* p = other.object().get_component<TouchSensorDataProvider>();
  // Erasing nothing means its start was never reported, so no end is.
  if (!p || std::erase_if(providers, [p](const auto& r) { return r == p; }) == 0) return;
  onTouchEnd.raise(p);
}

}  // namespace game::Sensors

HF_COMPONENT(game::Sensors::TouchSensor, "TouchSensor")
