/*
 * Registers both probe components under the type names the test scenes use.
 */
#include "sense_log.h"

HF_COMPONENT(probe::SenseLog, "SenseLog")
HF_COMPONENT(probe::LoudThing, "LoudThing")
