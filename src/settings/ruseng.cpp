#include "settings/ruseng.h"

#include "engine/prefs/pref_store.h"
#include "settings/active_flags.h"

namespace game {

void RUSENG::on_start() {
  int language = hf::prefs().get_int("NewLeng");
  if (language == 1) {
    set_active(thisObjectENG, false);
    set_active(thisObjectRU, true);
  } else if (language == 2) {
    set_active(thisObjectENG, true);
    set_active(thisObjectRU, false);
  }
}

HF_COMPONENT(RUSENG, "RUSENG")

}  // namespace game
