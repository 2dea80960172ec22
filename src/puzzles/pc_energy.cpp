/*
 * Runs a three-step dialog on the static counter `TerminalQuest::mainDialog`, which `PC01` reads
 * at each use. `PC03` moves the counter off the first step; the second step leaves it alone and
 * can repeat until something else raises it. The colliders of `PCColider` act as the lock between
 * uses.
 */
#include "puzzles/pc_energy.h"

#include "engine/core/engine.h"
#include "player/terminal_quest.h"
#include "puzzles/quest_objects.h"

namespace game {

// The counter is static and outlives this component, so a replay has to begin by putting it back
// to 0.
void PCEnergy::on_start() { TerminalQuest::mainDialog = 0; }

void PCEnergy::PC01() {
  int& stage = TerminalQuest::mainDialog;
  if (stage == 0) {
    set_colliders(PCColider, false);
    set_colliders(DiskColider, true);
    switch_on({&Dialog1START, &ZametkaRU, &ZametkaENG});
    mainDialog0 = false;
    switch_on({&DiskLogo});
    start_sequence("PC02", PC02());
    start_sequence("PC03", PC03());
  }
  // The message goes after four seconds, two seconds before `PC02` lets the computer be used
  // again.
  if (stage == 1) {
    set_colliders(PCColider, false);
    switch_on({&Dialog1STOP});
    mainDialog1 = false;
    start_sequence("PC02", PC02());
    start_sequence("SMS", SMS());
  }
  // Two or more: a second disk, or one picked up within the second after the first use, must
  // not leave the quest with no way on.
  if (stage >= 2) {
    // No `PC02` follows here, so the colliders stay off after the final dialog.
    set_colliders(PCColider, false);
    switch_on({&RasRU, &RasENG, &ZametkaRU1, &ZametkaENG1});
    switch_off({&DiskLogoEND});
    switch_on({&Dialog1Disk});
    mainDialog2 = false;
  }
}

hf::Sequence PCEnergy::PC02() {
  co_await hf::wait(6.0);
  set_colliders(PCColider, true);
}

hf::Sequence PCEnergy::PC03() {
  co_await hf::wait(1.0);
  // Adds instead of assigning 1: a disk picked up during the wait has already raised the counter,
  // and that step must not be lost.
  TerminalQuest::mainDialog += 1;
}

hf::Sequence PCEnergy::SMS() {
  co_await hf::wait(4.0);
  switch_off({&Dialog1STOP});
}

void PCEnergy::describe(hf::Describe<PCEnergy>& d) {
  d.field("DiskLogo", &PCEnergy::DiskLogo);
  d.field("DiskLogoEND", &PCEnergy::DiskLogoEND);
  d.field("PCColider", &PCEnergy::PCColider);
  d.field("DiskColider", &PCEnergy::DiskColider);
  d.field("Dialog1START", &PCEnergy::Dialog1START);
  d.field("Dialog1STOP", &PCEnergy::Dialog1STOP);
  d.field("Dialog1Disk", &PCEnergy::Dialog1Disk);
  d.field("ZametkaRU", &PCEnergy::ZametkaRU);
  d.field("ZametkaENG", &PCEnergy::ZametkaENG);
  d.field("ZametkaRU1", &PCEnergy::ZametkaRU1);
  d.field("ZametkaENG1", &PCEnergy::ZametkaENG1);
  d.field("RasRU", &PCEnergy::RasRU);
  d.field("RasENG", &PCEnergy::RasENG);
  d.field("mainDialog0", &PCEnergy::mainDialog0);
  d.field("mainDialog1", &PCEnergy::mainDialog1);
  d.field("mainDialog2", &PCEnergy::mainDialog2);
  d.op("PC01", &PCEnergy::PC01);
}

}  // namespace game

HF_COMPONENT(game::PCEnergy, "PCEnergy")
