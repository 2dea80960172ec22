/*
 * One TouchPl call hands the touch object, gate and sound object to the door helpers in turn.
 */
#include "world/vorota_open.h"

#include "world/door_parts.h"

namespace game {

void VorotaOpen::TouchPl() {
  door::set_active(TouchOBJ.get(), false);
  door::play_clip(Vorota.get(), VorAnim);
  door::play_sound(Sound.get(), SaundOpen, 0.6f);
}

}  // namespace game

HF_COMPONENT(game::VorotaOpen, "VorotaOpen")
