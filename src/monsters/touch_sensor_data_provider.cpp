/*
 * Registers the component by name; its behaviour is inline in the class.
 */
#include "monsters/touch_sensor_data_provider.h"

HF_COMPONENT(game::Sensors::TouchSensorDataProvider, "TouchSensorDataProvider")
