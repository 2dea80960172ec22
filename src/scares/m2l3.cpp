/*
 * Starts a clip and destroys its object after a fixed 3 s, whatever length play_clip returns.
 */
#include "scares/m2l3.h"

#include "engine/core/engine.h"
#include "scares/play_clip.h"

namespace game {

hf::Sequence M2L3::open() {
  play_clip(Manstr.get(), MonstrOpen);
  co_await hf::wait(3);
  if (Manstr) hf::destroy(*Manstr);
}

HF_COMPONENT(M2L3, "M2L3")

}  // namespace game
