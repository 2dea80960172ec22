/*
 * Two endless coroutines started together, each paced by the clip length that play_clip returns.
 */
#include "scares/woron.h"

#include "scares/play_clip.h"

namespace game {

void Woron::on_start() {
  start_sequence("idle", idle());
  start_sequence("wor", wor());
}

hf::Sequence Woron::idle() {
  for (;;) {
    // Waiting out the returned length keeps the next clip from cutting this one short.
    co_await hf::wait(play_clip(Woron1.get(), WorAnimIdle));
    co_await hf::wait(play_clip(Woron1.get(), WorAnimIdle2));
  }
}

hf::Sequence Woron::wor() {
  for (;;) {
    co_await hf::wait(play_clip(Woron2.get(), WorAnimIdle2));
    co_await hf::wait(play_clip(Woron2.get(), WorAnimIdle));
    co_await hf::wait(2.18);
  }
}

HF_COMPONENT(Woron, "Woron")

}  // namespace game
