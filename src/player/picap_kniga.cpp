/*
 * One tap makes all the book's changes in a single call; the loop walks pointers to the fields, so
 * no reference is copied.
 */
#include "player/picap_kniga.h"

#include "flow/object_refs.h"
#include "player/play_once.h"

namespace game {

void PicapKniga::Picap() {
  set_active(SMS, true);
  play_once(Player, KnigaPicap, 1);
  set_active(Kniga, false);
  set_active(Cat, false);
  for (auto* on : {&ZapRU, &ZapENG, &RasRU, &RasENG, &Ruro, &ObezyanaON}) set_active(*on, true);
  set_active(ObezyanaOFF, false);
}

}  // namespace game

HF_COMPONENT(game::PicapKniga, "PicapKniga")
