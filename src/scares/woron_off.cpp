#include "scares/woron_off.h"

#include "engine/core/engine.h"
#include "scares/play_clip.h"

namespace game {

hf::Sequence WoronOff::fly_off() {
  play_clip(Woron.get(), WorAnimWzlet);
  co_await hf::wait(play_clip(Woron2.get(), WorAnimWzlet));
  play_clip(Woron.get(), WorAnimFliy);
  play_clip(Woron2.get(), WorAnimFliy);
  float first = play_clip(WoronRUT.get(), RUTAnim);
  play_clip(WoronRUT2.get(), RUTAnim2);
  // Only the first path is waited for: a longer second one is cut off here.
  co_await hf::wait(first);
  die();
}

void WoronOff::die() {
  if (WoronRUT) hf::destroy(*WoronRUT);
  if (WoronRUT2) hf::destroy(*WoronRUT2);
  hf::destroy(object());
}

HF_COMPONENT(WoronOff, "WoronOff")

}  // namespace game
