/*
 * Runs two independent timelines from the same start: Anim handles the camera run and its dark
 * cuts in the first seconds, StartPlay the handover to the player. Only their fixed waits keep
 * them in step.
 */
#include "flow/level_intro_start.h"

#include "engine/anim/animation.h"
#include "flow/object_refs.h"
#include "world/fade_in_out.h"

namespace game {

void LevelIntroStart::on_start() {
  start_sequence("Anim", Anim());
  start_sequence("StartPlay", StartPlay());
}

hf::Sequence LevelIntroStart::Anim() {
  co_await hf::wait(3.5);
  FadeInOut::darken(0.5f);
  co_await hf::wait(0.5);
  // Without a camera or its Animation only the run is skipped; the cover still lifts.
  if (hf::Animation* run = StartCamera ? StartCamera->get_component<hf::Animation>() : nullptr) {
    run->set_clip(CAMRUN);
    run->play();
  }
  set_active(BLACK, false);
  FadeInOut::clear(0.5f);
  co_await hf::wait(2);
  FadeInOut::darken(0.5f);
  co_await hf::wait(0.5);
  FadeInOut::clear(0.5f);
}

hf::Sequence LevelIntroStart::StartPlay() {
  co_await hf::wait(21);
  FadeInOut::darken(0.5f);
  co_await hf::wait(1.5);
  // Reached 22.5 seconds after the start: 21 plus 1.5 of darkening.
  set_active(HudCamera, false);
  set_active(PlayerOBJ, true);
  set_active(PlayerHud, true);
  set_active(Qest1, true);
  set_active(StartCamera, false);
}

HF_COMPONENT(LevelIntroStart, "LevelIntroStart")

}  // namespace game
