/*
 * Plays a mail scene in two halves joined by a call to `close`. `click` takes `Pause` away and
 * shows the film, then the text; `close` hides the mail and hands over to `Next`, which gives
 * `Pause` back. A `click` with no `close` after it therefore leaves `Pause` off.
 */
#include "puzzles/pc_qest.h"

#include "engine/core/engine.h"
#include "puzzles/quest_objects.h"

namespace game {

hf::Sequence PCQest::click() {
  switch_off({&Pause, &Picap});
  switch_on({&PCVideo});
  co_await hf::wait(4.0);
  switch_on({&EmailText, &BatON});
  switch_off({&BatOff});
}

void PCQest::close() {
  play_on(Sound, SaundClose, 1);
  switch_off({&MailRU, &MailENG, &PCVideo});
  start_sequence("Next", Next());
}

hf::Sequence PCQest::Next() {
  switch_off({&MailRU, &MailENG});
  switch_on({&CameraQest});
  co_await hf::wait(1.0);
  switch_on({&Pause, &ZapisCam, &ZapisRU, &ZapisENG});
  switch_off({&BlocSwicher});
  co_await hf::wait(0.5);
  // Comes last, 1.5 s after `close`, because this sequence runs on the object it destroys.
  hf::destroy(object());
}

void PCQest::describe(hf::Describe<PCQest>& d) {
  d.field("Picap", &PCQest::Picap);
  d.field("PCVideo", &PCQest::PCVideo);
  d.field("EmailText", &PCQest::EmailText);
  d.field("Sound", &PCQest::Sound);
  d.field("SaundClose", &PCQest::SaundClose);
  d.field("MailRU", &PCQest::MailRU);
  d.field("MailENG", &PCQest::MailENG);
  d.field("CameraQest", &PCQest::CameraQest);
  d.field("Pause", &PCQest::Pause);
  d.field("ZapisCam", &PCQest::ZapisCam);
  d.field("ZapisRU", &PCQest::ZapisRU);
  d.field("ZapisENG", &PCQest::ZapisENG);
  d.field("BlocSwicher", &PCQest::BlocSwicher);
  d.field("BatON", &PCQest::BatON);
  d.field("BatOff", &PCQest::BatOff);
  d.op("Click", &PCQest::Click);
  d.op("close", &PCQest::close);
}

// Plays at half volume and starts no sequence, so the quest does not move on from here.
void EmailClose::close() {
  play_on(Sound, SaundClose, 0.5f);
  switch_off({&Mail});
}

}  // namespace game

HF_COMPONENT(game::PCQest, "PCQest")
HF_COMPONENT(game::EmailClose, "EmailClose")
