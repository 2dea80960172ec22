#pragma once
// On its first frame, sends the message `TargetMessage` to `Target`. Nobody answering is fine.
#include <string>

#include "engine/core/registry.h"

namespace game {

struct TargetM : hf::Component {
  hf::Ref<hf::GameObject> Target;
  std::string TargetMessage;
  void on_start() override;
  static void describe(hf::Describe<TargetM>& d) {
    d.field("Target", &TargetM::Target);
    d.field("TargetMessage", &TargetM::TargetMessage);
  }
};

}  // namespace game
