/*
 * One endless coroutine, its steps timed by play_clip's returned lengths.
 */
#include "scares/woron_zad.h"

#include "scares/play_clip.h"

namespace game {

hf::Sequence WoronZad::wor() {
  for (;;) {
    co_await hf::wait(play_clip(Woron.get(), WorAnimIdle2));
    co_await hf::wait(play_clip(Woron.get(), WorAnimIdle));
    // The caw is not waited for, so the rest runs from its start.
    play_sound(Sound.get(), SaundOpen, 0.6f);
    co_await hf::wait(2.18);
  }
}

HF_COMPONENT(WoronZad, "WoronZad")

}  // namespace game
