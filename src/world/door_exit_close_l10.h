#pragma once
// Level 10's locked exit (`picap`): the message comes on and the leaf lets taps through for
// 4 s, then the message goes and the leaf is solid again.
#include "engine/core/registry.h"

namespace game {

struct DoorExitCloseL10 : hf::Component {
  hf::Ref<hf::GameObject> SMS;
  hf::Ref<hf::GameObject> DoorO;
  void picap();
  static void describe(hf::Describe<DoorExitCloseL10>& d) {
    d.field("SMS", &DoorExitCloseL10::SMS);
    d.field("DoorO", &DoorExitCloseL10::DoorO);
    d.op("picap", &DoorExitCloseL10::picap);
  }

 private:
  hf::Sequence show_locked();
};

}  // namespace game
