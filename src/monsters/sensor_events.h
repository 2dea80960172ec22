#pragma once
// The event lists sensors raise, each handing on the provider perceived (to scene calls with
// `pass`, as its object).
#include "engine/core/event_list.h"
#include "monsters/audio_sensor_data_provider.h"
#include "monsters/damage_sensor_data_provider.h"
#include "monsters/touch_sensor_data_provider.h"
#include "monsters/visual_sensor_data_provider.h"

namespace game::Sensors {

using VisiblityEvent = hf::EventList<VisualSensorDataProvider*>;
using AudioEvent = hf::EventList<AudioSensorDataProvider*>;
using TouchEvent = hf::EventList<TouchSensorDataProvider*>;
using DamageEvent = hf::EventList<DamageSensorDataProvider*>;

}  // namespace game::Sensors
