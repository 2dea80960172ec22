/*
 * Both entries end in raising the event: HandleDamageBy first resolves an object to its provider,
 * while HandleDamage also passes on null, which listeners must accept.
 */
#include "monsters/damage_sensor.h"

#include "engine/core/game_object.h"

namespace game::Sensors {

void DamageSensor::HandleDamage(DamageSensorDataProvider* provider) {
  if (provider) provider->mark_read();
  onDamage.raise(provider);
}

void DamageSensor::HandleDamageBy(hf::GameObject* object) {
  if (auto* p = object ? object->get_component<DamageSensorDataProvider>() : nullptr) HandleDamage(p);
}

}  // namespace game::Sensors

HF_COMPONENT(game::Sensors::DamageSensor, "DamageSensor")
