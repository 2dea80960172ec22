/*
 * Plays the touch sound, then shows Rasledovanie and hides RisunokMenu, with no waiting between.
 */
#include "player/close_ris.h"

#include "flow/object_refs.h"
#include "player/play_once.h"

namespace game {

void CloseRis::TouchP() {
  play_once(Sound, touchSound);
  set_active(Rasledovanie, true);
  set_active(RisunokMenu, false);
}

}  // namespace game

HF_COMPONENT(game::CloseRis, "CloseRis")
