#pragma once
// A data disk for the powered computer: tapping it lights the disk logo and moves the
// terminal quest one stage on, whichever disk it is.
#include "engine/core/registry.h"

namespace game {

struct PicapDisk : hf::Component {
  hf::Ref<hf::GameObject> DiskLogoON, DiskLogoOFF;
  hf::Ref<hf::GameObject> DiskPicap;  // the disk lying in the level

  void Picap();

  static void describe(hf::Describe<PicapDisk>& d) {
    d.field("DiskLogoON", &PicapDisk::DiskLogoON);
    d.field("DiskLogoOFF", &PicapDisk::DiskLogoOFF);
    d.field("DiskPicap", &PicapDisk::DiskPicap);
    d.op("Picap", &PicapDisk::Picap);
  }
};

}  // namespace game
