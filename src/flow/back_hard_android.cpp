#include "flow/back_hard_android.h"

#include "engine/core/messages.h"
#include "engine/input/input.h"

namespace game {

// A held menu key sends them every frame it is held.
void BackHardAndroid::on_frame() {
  if (!hf::input().back_or_menu()) return;
  if (Target) hf::send_message(*Target, TargetMessage);
  if (Target1) hf::send_message(*Target1, TargetMessage1);
}

HF_COMPONENT(BackHardAndroid, "BackHardAndroid")

}  // namespace game
