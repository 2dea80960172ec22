/*
 * Turns an op into a list of on and off switches read from a table. Each op passes its name to
 * run_entry, which finds the row for this component's registered name and applies its steps in
 * order. One class serves five registered names, so the table, the described fields and the
 * registration at the end have to agree.
 */
#include "world/door_swap.h"

#include <vector>

#include "world/door_parts.h"
#include "world/family.h"

namespace game {

namespace {
using Field = hf::Ref<hf::GameObject> DoorSwap::*;
// Holds a pointer to a member rather than an object, so one table serves every instance.
struct Step {
  Field object;
  bool on;
};
// Both names are needed to pick a row: `Picap` appears under DoorPitanieL5 and under Statuya, with
// different steps.
struct Entry {
  const char* member;
  const char* entry;
  std::vector<Step> steps;
};
const Entry entries[] = {
    {"DoorPitanieL5", "Picap", {{&DoorSwap::DoorClose, false}, {&DoorSwap::DoorOpen, true}}},
    {"DoorWimLevel3", "CloseSMS",
     {{&DoorSwap::SMS, true}, {&DoorSwap::DoorClose, false}, {&DoorSwap::DoorCloseSMSOpen, true}}},
    {"ExiteDoor", "Door1",
     {{&DoorSwap::CubBloc1, false}, {&DoorSwap::SMSDoorClose, true}, {&DoorSwap::CubBloc2, true}}},
    {"ExiteDoor", "Door3", {{&DoorSwap::WinLevel, true}, {&DoorSwap::CubOpen, false}}},
    {"QestDoorOpenL3", "Win",
     {{&DoorSwap::TargetM, true}, {&DoorSwap::OpenDoor, true}, {&DoorSwap::CloseDoor, false}}},
    {"Statuya", "Picap",
     {{&DoorSwap::Statuya, true}, {&DoorSwap::DoorClose, false}, {&DoorSwap::thiObject, false}}},
};
}  // namespace

// `Door3` on an ExiteDoor turns `WinLevel` on, then `CubOpen` off. An op with no row for this
// member, such as `Win` on a Statuya, changes nothing, and set_active skips an unset reference.
void DoorSwap::run_entry(std::string_view entry) {
  for (const Entry& e : entries)
    if (type_name() == e.member && entry == e.entry)
      for (const Step& s : e.steps) door::set_active((this->*s.object).get(), s.on);
}

void DoorSwap::describe(hf::Describe<DoorSwap>& d) {
  d.field("DoorClose", &DoorSwap::DoorClose);
  d.field("DoorOpen", &DoorSwap::DoorOpen);
  d.field("DoorCloseSMSOpen", &DoorSwap::DoorCloseSMSOpen);
  d.field("SMS", &DoorSwap::SMS);
  d.field("CubBloc1", &DoorSwap::CubBloc1);
  d.field("CubBloc2", &DoorSwap::CubBloc2);
  d.field("CubOpen", &DoorSwap::CubOpen);
  d.field("SMSDoorClose", &DoorSwap::SMSDoorClose);
  d.field("WinLevel", &DoorSwap::WinLevel);
  d.field("TargetM", &DoorSwap::TargetM);
  d.field("OpenDoor", &DoorSwap::OpenDoor);
  d.field("CloseDoor", &DoorSwap::CloseDoor);
  d.field("Statuya", &DoorSwap::Statuya);
  d.field("thiObject", &DoorSwap::thiObject);
  // register_member trims fields but not ops, so each member offers all five.
  d.op("Picap", &DoorSwap::Picap);
  d.op("CloseSMS", &DoorSwap::CloseSMS);
  d.op("Door1", &DoorSwap::Door1);
  d.op("Door3", &DoorSwap::Door3);
  d.op("Win", &DoorSwap::Win);
}

// Each list must name the fields its table rows use, or a scene could not set them and those steps
// would be skipped.
[[maybe_unused]] static const bool registered =
    register_member<DoorSwap>("DoorPitanieL5", {"DoorClose", "DoorOpen"}) &&
    register_member<DoorSwap>("DoorWimLevel3", {"DoorCloseSMSOpen", "DoorClose", "SMS"}) &&
    register_member<DoorSwap>("ExiteDoor", {"CubBloc1", "CubBloc2", "CubOpen", "SMSDoorClose", "WinLevel"}) &&
    register_member<DoorSwap>("QestDoorOpenL3", {"TargetM", "OpenDoor", "CloseDoor"}) &&
    register_member<DoorSwap>("Statuya", {"Statuya", "DoorClose", "thiObject"});

}  // namespace game
