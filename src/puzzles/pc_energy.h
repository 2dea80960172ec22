#pragma once
// The powered computer of level 10. Each use (`PC01`) acts on the quest's stage: the first
// opens the dialog and makes the disk reachable; uses before the disk is found show "stop"
// for four seconds; once the disk is in hand the final dialog and the entries come. The
// computer rests six seconds after each use. The stage is the terminal quest's shared counter,
// which the disk pick-ups advance too.
#include "engine/core/registry.h"

namespace game {

struct PCEnergy : hf::Component {
  hf::Ref<hf::GameObject> DiskLogo, DiskLogoEND, PCColider, DiskColider, Dialog1START, Dialog1STOP, Dialog1Disk,
      ZametkaRU, ZametkaENG, ZametkaRU1, ZametkaENG1, RasRU, RasENG;
  bool mainDialog0 = true, mainDialog1 = true, mainDialog2 = true;

  void on_start() override;
  void PC01();

  static void describe(hf::Describe<PCEnergy>& d);

 private:
  hf::Sequence PC02();
  hf::Sequence PC03();
  hf::Sequence SMS();
};

}  // namespace game
