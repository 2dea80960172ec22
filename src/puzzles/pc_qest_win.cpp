/*
 * Switches the disk objects off first, then the message and notes on.
 */
#include "puzzles/pc_qest_win.h"

#include "puzzles/quest_objects.h"

namespace game {

void PCQestWin::Win() {
  switch_off({&Disk, &DiskIn, &DiskTrigger});
  switch_on({&SMS, &ZapRUS, &ZapENG});
}

}  // namespace game

HF_COMPONENT(game::PCQestWin, "PCQestWin")
