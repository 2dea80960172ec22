/*
 * Chains three coroutines, each of the first two starting its successor as its last step. Loading
 * begins 12.45 seconds after the start plus the clip's length, so a 2-second clip gives 14.45.
 */
#include "flow/dead.h"

#include "engine/anim/animation.h"
#include "engine/core/engine.h"
#include "flow/object_refs.h"
#include "flow/scene_names.h"
#include "world/fade_in_out.h"

namespace game {

void Dead::on_start() { start_sequence("Up", Up()); }

hf::Sequence Dead::Up() {
  co_await hf::wait(3);
  if (hf::Animation* lid = Grob ? Grob->get_component<hf::Animation>() : nullptr) {
    lid->set_clip(GrobClose);
    lid->play();
  }
  // Without a clip the wait is zero, so the chain still reaches the menu.
  co_await hf::wait(GrobClose ? GrobClose->length : 0);
  start_sequence("END", END());
}

hf::Sequence Dead::END() {
  co_await hf::wait(1.45);
  set_active(Leng, true);
  co_await hf::wait(3);
  FadeInOut::darken(0.1f);  // slow: the grave is still in view when the menu comes
  co_await hf::wait(5);
  start_sequence("LOAD", LOAD());
}

hf::Sequence Dead::LOAD() {
  co_await hf::wait(1);
  co_await hf::load_async(scene::MainMenu);
}

HF_COMPONENT(Dead, "Dead")

}  // namespace game
