/*
 * Registers the component; its methods are inline in the class.
 */
#include "world/effects_particle_system_scaler.h"

HF_COMPONENT(game::EffectsParticleSystemScaler, "EffectsParticleSystemScaler")
