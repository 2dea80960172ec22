/*
 * Registers the provider component by name; its behaviour is inline in the header.
 */
#include "monsters/damage_sensor_data_provider.h"

HF_COMPONENT(game::Sensors::DamageSensorDataProvider, "DamageSensorDataProvider")
