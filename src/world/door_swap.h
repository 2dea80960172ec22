#pragma once
// Doors that change by swapping objects: an entry switches named objects on and off in a
// fixed order (a closed door off, the open one on, a message shown). One class; the table in
// door_swap.cpp lists each member's entries and their steps:
//   DoorPitanieL5   Picap      the power is back: the closed door goes, the open one comes
//   DoorWimLevel3   CloseSMS   the message, and the closed door swaps for one a message opens
//   ExiteDoor       Door1      the first block goes, the message that the door is shut, block 2
//   ExiteDoor       Door3      the level ends, the way-out block goes
//   QestDoorOpenL3  Win        the quest's target and the open door come, the closed one goes
//   Statuya         Picap      the statue appears, the door and this object go
#include "engine/core/registry.h"

namespace game {

struct DoorSwap : hf::Component {
  hf::Ref<hf::GameObject> DoorClose, DoorOpen, DoorCloseSMSOpen, SMS;
  hf::Ref<hf::GameObject> CubBloc1, CubBloc2, CubOpen, SMSDoorClose, WinLevel;
  hf::Ref<hf::GameObject> TargetM, OpenDoor, CloseDoor;
  hf::Ref<hf::GameObject> Statuya, thiObject;
  void Picap() { run_entry("Picap"); }
  void CloseSMS() { run_entry("CloseSMS"); }
  void Door1() { run_entry("Door1"); }
  void Door3() { run_entry("Door3"); }
  void Win() { run_entry("Win"); }
  static void describe(hf::Describe<DoorSwap>& d);

 private:
  void run_entry(std::string_view entry);
};

}  // namespace game
