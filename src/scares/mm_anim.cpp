/*
 * Starts one shared clip on one or three objects through play_clip, which skips an unset object.
 */
#include "scares/mm_anim.h"

#include "scares/play_clip.h"

namespace game {

void MMAnim::on_start() { play_clip(Maniken.get(), ManikenAnim); }

void MMAnimL7::on_start() {
  for (const auto* m : {&Maniken, &Maniken1, &Maniken2}) play_clip(m->get(), ManikenAnim);
}

HF_COMPONENT(MMAnim, "MMAnim")
HF_COMPONENT(MMAnimL7, "MMAnimL7")

}  // namespace game
