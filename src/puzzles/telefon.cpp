/*
 * Leads from a picked-up phone through a timed dialog and back to play. `Telefon::picap` only
 * switches the dialog scene on; `TelefonQest` runs by itself from its start, first `call`, then
 * `zp1`. `Pause` is off for all five texts, so `call` must reach its end for it to return.
 */
#include "puzzles/telefon.h"

#include "engine/core/engine.h"
#include "flow/object_refs.h"
#include "puzzles/quest_objects.h"

namespace game {

void Telefon::picap() {
  switch_on({&ScenDialog});
  game::destroy(Telefon_);
}

hf::Sequence TelefonQest::call() {
  switch_off({&Pause});
  struct Line {
    hf::Ref<hf::GameObject>* text;
    double seconds;
  };
  // Each text goes off before the next comes on, so they start at 0, 5, 14, 19 and 32 s.
  const Line lines[] = {{&Text1, 5}, {&Text2, 9}, {&Text3, 5}, {&Text4, 13}, {&Text5, 3}};
  for (const Line& l : lines) {
    switch_on({l.text});
    co_await hf::wait(l.seconds);
    switch_off({l.text});
  }
  switch_off({&BG, &BlocSwicher});
  switch_on({&CameraQest, &BookZapR, &BookZapE, &Pause});
  start_sequence("zp1", zp1());
}

hf::Sequence TelefonQest::zp1() {
  co_await hf::wait(1.0);
  switch_on({&Qest});
  co_await hf::wait(2.0);
  // Ends the object 38 s after the start; nothing may follow, as this sequence belongs to it.
  hf::destroy(object());
}

void TelefonQest::describe(hf::Describe<TelefonQest>& d) {
  d.field("Text1", &TelefonQest::Text1);
  d.field("Text2", &TelefonQest::Text2);
  d.field("Text3", &TelefonQest::Text3);
  d.field("Text4", &TelefonQest::Text4);
  d.field("Text5", &TelefonQest::Text5);
  d.field("BG", &TelefonQest::BG);
  d.field("BookZapR", &TelefonQest::BookZapR);
  d.field("BookZapE", &TelefonQest::BookZapE);
  d.field("Qest", &TelefonQest::Qest);
  d.field("Pause", &TelefonQest::Pause);
  d.field("CameraQest", &TelefonQest::CameraQest);
  d.field("BlocSwicher", &TelefonQest::BlocSwicher);
}

}  // namespace game

HF_COMPONENT(game::Telefon, "Telefon")
HF_COMPONENT(game::TelefonQest, "TelefonQest")
