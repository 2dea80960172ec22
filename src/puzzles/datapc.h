#pragma once
// The level 3 data transfer, from the moment its object wakes: the transfer film, the loading
// bar, then the doors change and the disk dialog shows; the terminal goes after a second.
#include "engine/core/registry.h"

namespace game {

struct DATAPC : hf::Component {
  hf::Ref<hf::GameObject> Dialog1Disk, VideoOfPc, VideoData, VideoData1, VideoLoad, VideoLoad2, Door1, Door2,
      Door3;

  void on_start() override { start_sequence("LoadData", LoadData()); }

  static void describe(hf::Describe<DATAPC>& d);

 private:
  hf::Sequence LoadData();
  hf::Sequence LoadData1();
  hf::Sequence WinPC();
};

// The level 3 terminal's marker: the scene hangs its texts on it; it does nothing itself.
struct PCQestLevel3 : hf::Component {
  static void describe(hf::Describe<PCQestLevel3>&) {}
};

}  // namespace game
