/*
 * Plays the ending as three sequences, each starting the next as its last step: Start, Load, then
 * Load1, which leaves for the main menu.
 */
#include "flow/prolog.h"

#include "engine/core/engine.h"
#include "flow/object_refs.h"
#include "flow/scene_names.h"
#include "world/fade_in_out.h"

namespace game {

void Prolog::on_start() { start_sequence("Start", Start()); }

// Counted from the start, L1 shows at 35 seconds and goes at 49, and Steklo follows at 49.25.
hf::Sequence Prolog::Start() {
  co_await hf::wait(35);
  set_active(L1, true);
  co_await hf::wait(14);
  set_active(L1, false);
  set_active(L2, false);
  start_sequence("Load", Load());
}

hf::Sequence Prolog::Load() {
  set_active(Mon, true);
  co_await hf::wait(0.25);  // the glass cracks a beat after the face appears
  set_active(Steklo, true);
  start_sequence("Load1", Load1());
}

hf::Sequence Prolog::Load1() {
  FadeInOut::darken(0.3f);
  co_await hf::wait(3);
  co_await hf::load_async(scene::MainMenu);
}

HF_COMPONENT(Prolog, "Prolog")

}  // namespace game
