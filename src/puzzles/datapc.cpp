/*
 * Plays the transfer as three chained sequences, each starting the next by name once its own wait
 * is over. The waits are 6, 4 and 1 seconds, so the object is destroyed about 11 seconds after it
 * starts.
 */
#include "puzzles/datapc.h"

#include "engine/core/engine.h"
#include "puzzles/quest_objects.h"

namespace game {

hf::Sequence DATAPC::LoadData() {
  switch_off({&VideoOfPc});
  switch_on({&VideoData});
  co_await hf::wait(6.0);
  start_sequence("LoadData1", LoadData1());
}

hf::Sequence DATAPC::LoadData1() {
  switch_off({&VideoData1});
  switch_on({&VideoLoad});
  co_await hf::wait(4.0);
  start_sequence("WinPC", WinPC());
}

// Reached about 10 seconds in. Door1 and Door2 give way to Door3 in one step, with no wait between
// them.
hf::Sequence DATAPC::WinPC() {
  switch_off({&Door1, &Door2});
  switch_on({&Door3, &Dialog1Disk});
  co_await hf::wait(1.0);
  hf::destroy(object());
}

void DATAPC::describe(hf::Describe<DATAPC>& d) {
  d.field("Dialog1Disk", &DATAPC::Dialog1Disk);
  d.field("VideoOfPc", &DATAPC::VideoOfPc);
  d.field("VideoData", &DATAPC::VideoData);
  d.field("VideoData1", &DATAPC::VideoData1);
  d.field("VideoLoad", &DATAPC::VideoLoad);
  d.field("VideoLoad2", &DATAPC::VideoLoad2);
  d.field("Door1", &DATAPC::Door1);
  d.field("Door2", &DATAPC::Door2);
  d.field("Door3", &DATAPC::Door3);
}

}  // namespace game

HF_COMPONENT(game::DATAPC, "DATAPC")
HF_COMPONENT(game::PCQestLevel3, "PCQestLevel3")
