/*
 * Drives the shared screen fade from on_start; AmnesiaESY needs a sequence because it waits before
 * clearing, while CameraOFF leaves the screen dark.
 */
#include "player/short_fades.h"

#include "world/fade_in_out.h"

namespace game {

hf::Sequence AmnesiaESY::blink() {
  FadeInOut::darken(0.9f);
  co_await hf::wait(1);
  FadeInOut::clear(0.5f);
}

void CameraOFF::on_start() { FadeInOut::darken(0.5f); }

}  // namespace game

HF_COMPONENT(game::AmnesiaESY, "AmnesiaESY")
HF_COMPONENT(game::CameraOFF, "CameraOFF")
HF_COMPONENT(game::CestCamera, "CestCamera")
