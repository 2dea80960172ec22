/*
 * Chooses between the two objects once, at start, so a language stored later is not followed here.
 * A value that is neither language touches neither object.
 */
#include "settings/ruseng.h"

#include "engine/prefs/pref_store.h"
#include "flow/progress_keys.h"
#include "flow/object_refs.h"

namespace game {

void RUSENG::on_start() {
  int language = hf::prefs().get_int(key::NewLeng);
  if (language == key::russian) {
    set_active(thisObjectENG, false);
    set_active(thisObjectRU, true);
  } else if (language == key::english) {
    set_active(thisObjectENG, true);
    set_active(thisObjectRU, false);
  }
}

HF_COMPONENT(RUSENG, "RUSENG")

}  // namespace game
