/*
 * Start swaps the sounds at once. A second later Up turns on the noise and hands over to Load,
 * which begins darkening and gives it five seconds before the last scene is loaded.
 */
#include "flow/the_end_l11.h"

#include "engine/core/engine.h"
#include "engine/render/vhs_noise.h"
#include "flow/object_refs.h"
#include "flow/scene_names.h"
#include "world/fade_in_out.h"

namespace game {

void TheEndL11::on_start() {
  set_active(Pause, false);
  set_active(GlobalSaund, false);
  set_active(ENDSaund, true);
  start_sequence("Up", Up());
}

hf::Sequence TheEndL11::Up() {
  co_await hf::wait(1);
  // Without a camera, or without the noise component on it, the ending still goes on to the load.
  if (auto* noise = Camera1 ? Camera1->get_component<hf::VHSNoise>() : nullptr)
    noise->set_enabled(true);
  set_active(SHUM, true);
  start_sequence("Load", Load());
}

hf::Sequence TheEndL11::Load() {
  FadeInOut::darken(0.1f);
  co_await hf::wait(5);
  co_await hf::load_async(scene::END);
}

HF_COMPONENT(TheEndL11, "TheEndL11")

}  // namespace game
