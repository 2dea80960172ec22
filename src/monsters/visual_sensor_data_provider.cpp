/*
 * Registers the component by name; its behaviour is inline in the class.
 */
#include "monsters/visual_sensor_data_provider.h"

HF_COMPONENT(game::Sensors::VisualSensorDataProvider, "VisualSensorDataProvider")
