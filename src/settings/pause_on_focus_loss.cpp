/*
 * Checks for a lost focus every frame and sends the message only when a target is set and the
 * player is in control.
 */
#include "settings/pause_on_focus_loss.h"

#include "engine/core/messages.h"
#include "engine/fps/player_control.h"
#include "engine/input/input.h"
#include "engine/prefs/pref_store.h"
#include "settings/desktop_keys.h"

namespace game {

void PauseOnFocusLoss::on_frame() {
  if (!hf::input().focus_lost() || !Target || !hf::player_in_control()) return;
  // Only a stored 1 suppresses the pause; 0 or another number lets the message go.
  if (hf::prefs().get_int(desktop_key::PauseOnFocusLoss) == 1) return;
  hf::send_message(*Target, TargetMessage);
}

HF_COMPONENT(PauseOnFocusLoss, "PauseOnFocusLoss")

}  // namespace game
