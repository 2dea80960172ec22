/*
 * Each tap adds one to a static count in TerminalQuest, so terminals see the new stage without a
 * link to this object.
 */
#include "player/picap_disk.h"

#include "flow/object_refs.h"
#include "player/terminal_quest.h"

namespace game {

void PicapDisk::Picap() {
  set_active(DiskLogoON, true);
  set_active(DiskLogoOFF, false);
  ++TerminalQuest::mainDialog;
  set_active(DiskPicap, false);
}

}  // namespace game

HF_COMPONENT(game::PicapDisk, "PicapDisk")
