/*
 * Registers the probe components under the names scene texts give as type.
 */
#include "probes.h"

HF_COMPONENT(probe::Recorder, "Recorder")
HF_COMPONENT(probe::Linker, "Linker")
HF_COMPONENT_FAMILY(probe::Numbered, "Num-1", "Num-2", "Num-3")
