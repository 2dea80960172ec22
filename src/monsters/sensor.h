#pragma once
// Base of the monster's senses (sight, hearing, touch, damage). Sensors report what they
// perceive through event lists and know nothing of monsters; what can be perceived carries a
// SensorDataProvider of the matching kind.
#include "engine/core/component.h"

namespace game {

class Sensor : public hf::Component {};

}  // namespace game
