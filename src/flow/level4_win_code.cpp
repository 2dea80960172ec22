/*
 * Win switches both objects on in one call, DoorOpen first, without waiting.
 */
#include "flow/level4_win_code.h"

#include "flow/object_refs.h"

namespace game {

void Level4WinCode::Win() {
  set_active(DoorOpen, true);
  set_active(LevelWin, true);
}

HF_COMPONENT(Level4WinCode, "Level4WinCode")

}  // namespace game
