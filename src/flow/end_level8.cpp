/*
 * Swaps the three objects within one call, without waits or fades.
 */
#include "flow/end_level8.h"

#include "flow/object_refs.h"

namespace game {

void ENDLevel8::Picap() {
  set_active(Player, false);
  set_active(Hud, false);
  set_active(ENDSCENA, true);
}

HF_COMPONENT(ENDLevel8, "ENDLevel8")

}  // namespace game
