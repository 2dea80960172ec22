/*
 * A press starts two sequences: the red flash of the text, and the fade that swaps the menu
 * variants and stores the language midway.
 */
#include "settings/language_button.h"

#include "engine/prefs/pref_store.h"
#include "flow/object_refs.h"
#include "flow/progress_keys.h"
#include "flow/text_button.h"
#include "world/fade_in_out.h"

namespace game {

void LanguageButton::on_pointer_down() {
  start_sequence(flash_red(textMesh, 0.2));
  play_click(Sound, touchSound);
  start_sequence(switch_language());
}

hf::Sequence LanguageButton::switch_language() {
  FadeInOut::darken(0.5f);
  // Longer than the 0.5 given to darken, so the swap is not seen.
  co_await hf::wait(1);
  bool russian = type_name() == "RUSO";
  set_active(RUS, russian);
  set_active(ENG, !russian);
  hf::prefs().set_int(key::NewLeng, russian ? key::russian : key::english);
  FadeInOut::clear(0.5f);
}

HF_COMPONENT_FAMILY(LanguageButton, "RUSO", "ENGO")

}  // namespace game
