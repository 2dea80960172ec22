/*
 * One sequence serves both directions, which it gets as an argument read from `dclosed` at the
 * tap.
 */
#include "player/invetrar_open.h"

#include "flow/object_refs.h"
#include "player/play_once.h"

namespace game {

void InvetrarOpen::opendoor() { start_sequence(show_panel(dclosed)); }

hf::Sequence InvetrarOpen::show_panel(bool open) {
  play_once(SaundPlayer, openSound, openvolum);
  set_active(GUIInvetar, open);
  co_await hf::wait(0.5);
  // Set from the argument, not toggled, so overlapping runs in one direction agree.
  dclosed = !open;
}

}  // namespace game

HF_COMPONENT(game::InvetrarOpen, "InvetrarOpen")
