/*
 * Answers a press with the flash and click, then raises onClick within the same call.
 */
#include "settings/option_button.h"

#include "flow/text_button.h"

namespace game {

void OptionButton::on_pointer_down() {
  start_sequence(flash_red(textMesh, 0.2));
  play_click(Sound, touchSound);
  onClick.raise();
}

HF_COMPONENT(OptionButton, "OptionButton")

}  // namespace game
