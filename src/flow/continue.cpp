#include "flow/continue.h"

#include "engine/prefs/pref_store.h"
#include "flow/object_refs.h"
#include "flow/progress_keys.h"

namespace game {

// Any other value leaves both as the scene made them.
void Continue::on_start() {
  int started = hf::prefs().get_int(key::CON);
  if (started != 0 && started != 1) return;
  set_active(ContinueON, started == 1);
  set_active(ContinueOFF, started == 0);
}

HF_COMPONENT(Continue, "Continue")

}  // namespace game
