/*
 * Reads the stored flag once, at start, and activates one object or the other; a later change of
 * the flag is not followed here.
 */
#include "settings/runonoff.h"

#include "engine/prefs/pref_store.h"
#include "flow/progress_keys.h"
#include "flow/object_refs.h"

namespace game {

void RUNONOFF::on_start() {
  bool unlocked = hf::prefs().get_int(key::RUN) == 1;
  set_active(RUNOFF, !unlocked);
  set_active(RUNON, unlocked);
}

HF_COMPONENT(RUNONOFF, "RUNONOFF")

}  // namespace game
