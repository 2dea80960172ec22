/*
 * Switches the sway, the heartbeat object and the matching sound together after a delay, with one
 * sequence serving both directions.
 */
#include "player/amnesia_effect.h"

#include "engine/render/drunk_sway.h"
#include "flow/object_refs.h"
#include "player/camera_effects.h"

namespace game {

hf::Sequence AmnesiaEffect::sway(bool on, double after) {
  co_await hf::wait(after);
  switch_effect<hf::DrunkSway>(PlayerCamera, on);
  set_active(SaundSerdce, on);
  if (SaundEffect) {
    SaundEffect->clip = on ? Zvuk2 : Zvuk;
    SaundEffect->play();
  }
}

}  // namespace game

HF_COMPONENT(game::AmnesiaEffect, "AmnesiaEffect")
