#pragma once
// The back key (or the notebook key) in a level: passes the press on as two messages the
// scene names (the notebook's toggle, for one).
#include <string>

#include "engine/core/registry.h"

namespace game {

struct BackHardAndroid : hf::Component {
  hf::Ref<hf::GameObject> Target;
  std::string TargetMessage;
  hf::Ref<hf::GameObject> Target1;
  std::string TargetMessage1;

  void on_frame() override;

  static void describe(hf::Describe<BackHardAndroid>& d) {
    d.field("Target", &BackHardAndroid::Target);
    d.field("TargetMessage", &BackHardAndroid::TargetMessage);
    d.field("Target1", &BackHardAndroid::Target1);
    d.field("TargetMessage1", &BackHardAndroid::TargetMessage1);
  }
};

}  // namespace game
