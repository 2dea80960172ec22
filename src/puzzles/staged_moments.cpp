/*
 * Switches scene objects in a fixed order, at once in `SobWinL1` and over timed waits in the other
 * two.
 */
#include "puzzles/staged_moments.h"

#include "engine/core/engine.h"
#include "puzzles/quest_objects.h"
#include "world/fade_in_out.h"

namespace game {

void SobWinL1::Picap() {
  switch_on({&DOJD});
  switch_off({&Saund1OFF});
  switch_on({&Saund2ON});
  switch_off({&CUBDOOR});
  switch_on({&NadpisHud, &ZapiskaRU, &ZapiskaENG, &TriggerOK, &Sirena});
}

void SobWinL1::describe(hf::Describe<SobWinL1>& d) {
  d.field("NadpisHud", &SobWinL1::NadpisHud);
  d.field("ZapiskaRU", &SobWinL1::ZapiskaRU);
  d.field("ZapiskaENG", &SobWinL1::ZapiskaENG);
  d.field("TriggerOK", &SobWinL1::TriggerOK);
  d.field("CUBDOOR", &SobWinL1::CUBDOOR);
  d.field("Sirena", &SobWinL1::Sirena);
  d.field("Saund1OFF", &SobWinL1::Saund1OFF);
  d.field("Saund2ON", &SobWinL1::Saund2ON);
  d.field("DOJD", &SobWinL1::DOJD);
  d.op("Picap", &SobWinL1::Picap);
}

hf::Sequence Komnata1::horror1() {
  switch_on({&Traska});
  co_await hf::wait(1.0);
  // The body is switched on between `darken` and `clear` so that its sudden arrival is hidden:
  // darkening starts at 1.0 s, the body comes at 1.5 s, and the light starts back at 2.0 s.
  FadeInOut::darken(0.9f);
  co_await hf::wait(0.5);
  switch_on({&Trup});
  co_await hf::wait(0.5);
  FadeInOut::clear(0.5f);
}

hf::Sequence StL3::inter() {
  switch_on({&TargetM});
  co_await hf::wait(1.0);
  switch_on({&ST});
}

}  // namespace game

HF_COMPONENT(game::SobWinL1, "SobWinL1")
HF_COMPONENT(game::Komnata1, "Komnata1")
HF_COMPONENT(game::StL3, "StL3")
