/*
 * One component serves two registered names, and its type name picks both the input it answers and
 * the length of the red flash. A press starts the flash and the view switch as separate sequences.
 */
#include "settings/view_switch_button.h"

#include "engine/input/input.h"
#include "flow/object_refs.h"
#include "flow/text_button.h"
#include "world/fade_in_out.h"

namespace game {

void ViewSwitchButton::on_pointer_down() {
  if (!on_back_key()) press();
}

void ViewSwitchButton::on_frame() {
  if (on_back_key() && hf::input().back_or_menu()) press();
}

void ViewSwitchButton::press() {
  start_sequence(flash_red(textMesh, on_back_key() ? 0.3 : 0.5));
  play_click(Sound, touchSound);
  start_sequence(switch_view());
}

hf::Sequence ViewSwitchButton::switch_view() {
  FadeInOut::darken(0.5f);
  co_await hf::wait(1);
  // Nothing waits between here and the end, so clearing starts in the same step as the swap, one
  // second after darkening began.
  FadeInOut::clear(0.5f);
  set_active(CAM1, false);
  set_active(CAM2, true);
}

HF_COMPONENT_FAMILY(ViewSwitchButton, "Options", "ExitOptions1")

}  // namespace game
