/*
 * Switches the hint's objects once, then latches `dclosed` so that later calls to `Picap` do
 * nothing.
 */
#include "world/door_close_fomka.h"

#include "world/door_parts.h"

namespace game {

void DoorCloseFomka::Picap() {
  if (!dclosed) {
    door::set_active(LOMON.get(), true);
    door::set_active(LOMOFF.get(), false);
    door::set_active(SMS.get(), true);
    door::set_active(ZametkaRU.get(), true);
    door::set_active(ZametkaENG.get(), true);
  }
  dclosed = true;
}

}  // namespace game

HF_COMPONENT(game::DoorCloseFomka, "DoorCloseFomka")
