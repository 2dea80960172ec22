/*
 * Decides whether the touch controls show, from the stored mode and, when that is automatic, from
 * whether touch is in use. set_mode stores the enum's number and mode reads it back.
 */
#include "settings/on_screen_controls.h"

#include "engine/fps/player_control.h"
#include "engine/input/input.h"
#include "engine/prefs/pref_store.h"
#include "settings/desktop_keys.h"

namespace game {

OnScreenControlsMode OnScreenControls::mode() {
  // A number other than 1 or 2, such as 7, counts as automatic.
  int stored = hf::prefs().get_int(desktop_key::OnScreenControls);
  return stored == 1 ? OnScreenControlsMode::always
         : stored == 2 ? OnScreenControlsMode::never
                       : OnScreenControlsMode::automatic;
}

void OnScreenControls::set_mode(OnScreenControlsMode mode) {
  hf::prefs().set_int(desktop_key::OnScreenControls, static_cast<int>(mode));
}

bool OnScreenControls::wanted() {
  switch (mode()) {
    case OnScreenControlsMode::never: return false;
    case OnScreenControlsMode::automatic: return hf::input().touch_in_use();
    case OnScreenControlsMode::always: return true;
  }
  return false;
}

// Even the always mode gives way when the player has no control.
bool OnScreenControls::shown() const { return wanted() && hf::player_in_control(); }

HF_COMPONENT(OnScreenControls, "OnScreenControls")

}  // namespace game
