/*
 * Plays the pickup sound and makes four switches in one call, with no wait between them.
 */
#include "player/fomka.h"

#include "flow/object_refs.h"
#include "player/play_once.h"

namespace game {

void fomka::Picap() {
  play_once(SaundPlayer, openSound, openvolum);
  set_active(Fomka, false);
  set_active(DoorClose, false);
  set_active(HudLOM, true);
  set_active(DoorLom, true);
}

}  // namespace game

HF_COMPONENT(game::fomka, "fomka")
