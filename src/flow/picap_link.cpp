/*
 * Wakes one target object, either on a call to Picap or directly from on_start, as the member's
 * table row decides.
 */
#include "flow/picap_link.h"

#include "world/family.h"
#include "flow/object_refs.h"

namespace game {

namespace {
struct Row {
  const char* name;
  // The scene's name for the reference; both names lead to the same target member.
  const char* field;
  bool on_start;  // ends the level as soon as its object wakes
};
const Row members[] = {
    {"DoorWinLevel2", "LevelWin", true},
    {"PitanieON", "Win", false},
    {"WinLevel6", "Win", false},
};
}  // namespace

void PicapLink::on_start() {
  if (row_of(members, type_name()).on_start) Picap();
}

void PicapLink::Picap() { set_active(target, true); }

[[maybe_unused]] static const bool registered = [] {
  for (const Row& m : members) register_member<PicapLink>(m.name, {m.field});
  return true;
}();

}  // namespace game
