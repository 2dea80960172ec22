/*
 * A one-shot coroutine plays the take-off, then the flight, and ends in die.
 */
#include "scares/woron_zad_up.h"

#include "engine/core/engine.h"
#include "scares/play_clip.h"

namespace game {

hf::Sequence WoronZadUP::fly_off() {
  co_await hf::wait(play_clip(Woron.get(), WorAnimWzlet));
  play_sound(Sound.get(), SaundOpen, 0.8f);
  play_clip(Woron.get(), WorAnimFliy);
  // The path's clip alone times the removal; the bird's own flight clip is not waited for.
  co_await hf::wait(play_clip(WoronRUT.get(), RUTAnim));
  die();
}

void WoronZadUP::die() {
  if (WoronRUT) hf::destroy(*WoronRUT);
}

HF_COMPONENT(WoronZadUP, "WoronZadUP")

}  // namespace game
