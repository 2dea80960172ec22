/*
 * Answers one touch with a sound, a key, an opened way and notes, then brings a late note through
 * the `ZP1` sequence.
 */
#include "puzzles/qest_trup.h"

#include "engine/core/engine.h"
#include "flow/object_refs.h"
#include "puzzles/quest_objects.h"

namespace game {

void QestTrup::Picap() {
  play_on(Sound.get(), touchSound, 1);
  game::destroy(PicapSwich);
  switch_on({&Key});
  switch_off({&DoorClosr});
  switch_on({&ZapisRU, &ZapisENG, &RasRU, &RasENG, &TrigerOBJ});
  start_sequence("ZP1", ZP1());
}

hf::Sequence QestTrup::ZP1() {
  co_await hf::wait(2.0);
  // The field is read after the wait, so this component has to live two seconds past `Picap` for
  // the note to appear.
  switch_on({&Zametka});
}

void QestTrup::describe(hf::Describe<QestTrup>& d) {
  d.field("PicapSwich", &QestTrup::PicapSwich);
  d.field("Key", &QestTrup::Key);
  d.field("DoorClosr", &QestTrup::DoorClosr);
  d.field("Zametka", &QestTrup::Zametka);
  d.field("ZapisRU", &QestTrup::ZapisRU);
  d.field("ZapisENG", &QestTrup::ZapisENG);
  d.field("RasRU", &QestTrup::RasRU);
  d.field("RasENG", &QestTrup::RasENG);
  d.field("TrigerOBJ", &QestTrup::TrigerOBJ);
  d.field("touchSound", &QestTrup::touchSound);
  d.field("Sound", &QestTrup::Sound);
  d.op("Picap", &QestTrup::Picap);
}

}  // namespace game

HF_COMPONENT(game::QestTrup, "QestTrup")
