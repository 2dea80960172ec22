#include "flow/back_hard_android.h"

#include "engine/core/messages.h"
#include "engine/input/input.h"

namespace game {

// A held menu key sends them every frame it is held. The notebook's own key (tab unless
// rebound) and the gamepad's back button toggle it too, so desktop players have a pause key
// beside Escape.
void BackHardAndroid::on_frame() {
  const hf::Input& in = hf::input();
  if (!in.back_or_menu() && !in.key_down(in.bound_key("Notebook")) && !in.pad_button_down("back")) return;
  if (Target) hf::send_message(*Target, TargetMessage);
  if (Target1) hf::send_message(*Target1, TargetMessage1);
}

HF_COMPONENT(BackHardAndroid, "BackHardAndroid")

}  // namespace game
