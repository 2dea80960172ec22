#include "settings/runonoff.h"

#include "engine/prefs/pref_store.h"
#include "settings/active_flags.h"

namespace game {

void RUNONOFF::on_start() {
  bool unlocked = hf::prefs().get_int("RUN") == 1;
  set_active(RUNOFF, !unlocked);
  set_active(RUNON, unlocked);
}

HF_COMPONENT(RUNONOFF, "RUNONOFF")

}  // namespace game
