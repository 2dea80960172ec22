/*
 * Picap does everything in one call, so LevelWin wakes while the darkening has only just begun.
 */
#include "flow/picap_lewel_win.h"

#include "flow/object_refs.h"
#include "world/fade_in_out.h"

namespace game {

void PicapLewelWin::Picap() {
  FadeInOut::darken(0.5f);
  set_active(LevelWin, true);
  set_active(DoorObject, false);
}

HF_COMPONENT(PicapLewelWin, "PicapLewelWin")

}  // namespace game
