#pragma once
// Damage: told of harm by whoever calls HandleDamage (a tripwire's trigger in the scene,
// handing on the object that set it off), it raises `onDamage` with that object's provider.
#include "engine/core/registry.h"
#include "monsters/sensor.h"
#include "monsters/sensor_events.h"

namespace game::Sensors {

class DamageSensor final : public Sensor {
 public:
  DamageEvent onDamage;

  DamageEvent& OnDamage() { return onDamage; }
  void HandleDamage(DamageSensorDataProvider* provider);
  // From the scene: the object's provider; an object without one is ignored.
  void HandleDamageBy(hf::GameObject* object);

  static void describe(hf::Describe<DamageSensor>& d) {
    d.field("onDamage", &DamageSensor::onDamage);
    d.op("HandleDamage", &DamageSensor::HandleDamageBy);
  }
};

}  // namespace game::Sensors
