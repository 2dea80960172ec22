/*
 * Gives six registered components one tap handler and picks the progress key by type name, so
 * Zapiska3 stores 1 under key::ZapR3.
 */
#include "player/zapiska.h"

#include "engine/prefs/pref_store.h"
#include "world/family.h"
#include "flow/object_refs.h"
#include "flow/progress_keys.h"
#include "player/play_once.h"

namespace game {

namespace {
struct Row {
  const char* name;
  const char* key;
};
// Registration and the key lookup both read this table, so a note's name and key are paired only
// here.
const Row notes[] = {
    {"Zapiska1", key::ZapR1}, {"Zapiska2", key::ZapR2}, {"Zapiska3", key::ZapR3},
    {"Zapiska4", key::ZapR4}, {"Zapiska5", key::ZapR5}, {"Zapiska6", key::ZapR6},
};
}  // namespace

void Zapiska::Picap() {
  play_once(Sound, touchSound);
  set_active(RasZPRU, true);
  set_active(RasZPENG, true);
  hf::prefs().set_int(row_of(notes, type_name()).key, 1);
  set_active(ZP, false);
}

[[maybe_unused]] static const bool registered = register_rows<Zapiska>(notes);

}  // namespace game
