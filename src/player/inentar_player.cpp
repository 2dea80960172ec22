/*
 * Toggles one inventory item between in hand and put away, with `dclosed` choosing which of two
 * sequences a tap starts. Both sequences play the sound and switch their objects at once, then
 * flip the flag only after the wait. Deactive is an operation called by name, which is how a
 * message from another icon reaches it.
 */
#include "player/inentar_player.h"

#include "engine/core/messages.h"
#include "flow/object_refs.h"
#include "player/play_once.h"
#include "player/pressable.h"

namespace game {

void InentarPlayer::describe(hf::Describe<InentarPlayer>& d) {
  d.field("PredmetInentar", &InentarPlayer::PredmetInentar);
  d.field("TriggerInSet", &InentarPlayer::TriggerInSet);
  d.field("TriggerInOFF", &InentarPlayer::TriggerInOFF);
  d.field("TriggerInOFF2", &InentarPlayer::TriggerInOFF2);
  d.field("TriggerInOFF3", &InentarPlayer::TriggerInOFF3);
  d.field("iconON", &InentarPlayer::iconON);
  d.field("iconOFF", &InentarPlayer::iconOFF);
  d.field("iconOFF1", &InentarPlayer::iconOFF1);
  d.field("iconOFF2", &InentarPlayer::iconOFF2);
  d.field("dclosed", &InentarPlayer::dclosed);
  d.field("SaundPlayer", &InentarPlayer::SaundPlayer);
  d.field("openSound", &InentarPlayer::openSound);
  d.field("openvolum", &InentarPlayer::openvolum).min(0).max(1);
  d.field("TargetMessage", &InentarPlayer::TargetMessage);
  d.field("Target", &InentarPlayer::Target);
  d.field("Target1", &InentarPlayer::Target1);
  d.field("Target2", &InentarPlayer::Target2);
  d.op("Picap", &InentarPlayer::Picap);
  d.op("Deactive", &InentarPlayer::Deactive);
}

void InentarPlayer::Picap() { start_sequence(dclosed ? take() : put_away()); }

hf::Sequence InentarPlayer::take() {
  play_once(SaundPlayer, openSound, openvolum);
  // Sent before the switches below, so where a receiver touches the same objects, this item has
  // the last word. Unset targets are skipped.
  for (auto* target : {&Target, &Target1, &Target2})
    if (*target && !TargetMessage.empty()) hf::send_message(**target, TargetMessage);
  // Until the wait ends `dclosed` still holds the old value, so a tap let through here would run
  // take() again.
  set_pressable(PredmetInentar, false);
  set_active(TriggerInSet, true);
  for (auto* other : {&TriggerInOFF, &TriggerInOFF2, &TriggerInOFF3}) set_active(*other, false);
  set_active(iconON, true);
  for (auto* other : {&iconOFF, &iconOFF1, &iconOFF2}) set_active(*other, false);
  co_await hf::wait(0.5);
  // The flag and the presses change together after the wait, so the next accepted tap finds the
  // new state.
  dclosed = false;
  set_pressable(PredmetInentar, true);
}

// Leaves the other items' use objects and highlights alone: putting this one away brings no other
// in hand.
hf::Sequence InentarPlayer::put_away() {
  play_once(SaundPlayer, openSound, openvolum);
  set_pressable(PredmetInentar, false);
  set_active(TriggerInSet, false);
  set_active(iconON, false);
  co_await hf::wait(0.5);
  dclosed = true;
  set_pressable(PredmetInentar, true);
}

// No sound and no wait; the highlights are left as they are.
void InentarPlayer::Deactive() {
  dclosed = true;
  set_active(TriggerInSet, true);
  for (auto* other : {&TriggerInOFF, &TriggerInOFF2, &TriggerInOFF3}) set_active(*other, false);
}

}  // namespace game

HF_COMPONENT(game::InentarPlayer, "InentarPlayer")
