/*
 * Toggles the crowbar between in hand and put away, with `dclosed` choosing the sequence a tap
 * starts. Each sequence switches its objects first and flips the flag after the wait, with presses
 * off in between. Deactive resets the flag directly, without a sequence.
 */
#include "player/lom_inter.h"

#include "engine/core/messages.h"
#include "flow/object_refs.h"
#include "player/play_once.h"
#include "player/pressable.h"

namespace game {

void LomInter::describe(hf::Describe<LomInter>& d) {
  d.field("LOM", &LomInter::LOM);
  d.field("TriggerLom", &LomInter::TriggerLom);
  d.field("TriggerKey", &LomInter::TriggerKey);
  d.field("iconON", &LomInter::iconON);
  d.field("iconOFF", &LomInter::iconOFF);
  d.field("dclosed", &LomInter::dclosed);
  d.field("SaundPlayer", &LomInter::SaundPlayer);
  d.field("openSound", &LomInter::openSound);
  d.field("openvolum", &LomInter::openvolum).min(0).max(1);
  d.field("TargetMessage", &LomInter::TargetMessage);
  d.field("Target", &LomInter::Target);
  d.op("Picap", &LomInter::Picap);
  d.op("Deactive", &LomInter::Deactive);
}

void LomInter::Picap() { start_sequence(dclosed ? take() : put_away()); }

hf::Sequence LomInter::take() {
  play_once(SaundPlayer, openSound, openvolum);
  if (Target && !TargetMessage.empty()) hf::send_message(*Target, TargetMessage);
  // A tap within the second would still find the old flag and start take() again.
  set_pressable(LOM, false);
  set_active(TriggerLom, true);
  set_active(iconON, true);
  set_active(iconOFF, false);
  co_await hf::wait(1);
  dclosed = false;
  set_pressable(LOM, true);
}

hf::Sequence LomInter::put_away() {
  play_once(SaundPlayer, openSound, openvolum);
  set_pressable(LOM, false);
  set_active(TriggerLom, false);
  // iconOFF is not switched back on: putting the crowbar away lights no other icon.
  set_active(iconON, false);
  co_await hf::wait(1);
  dclosed = true;
  set_pressable(LOM, true);
}

// Plays no sound and leaves both highlights as they are.
void LomInter::Deactive() {
  dclosed = true;
  set_active(TriggerLom, false);
  set_active(TriggerKey, true);
}

}  // namespace game

HF_COMPONENT(game::LomInter, "LomInter")
