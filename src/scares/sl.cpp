/*
 * Measures the player's distance each frame until the first close approach starts Teleport, which
 * hands over to Out and the scene change. dclosed is the latch: on_frame needs it true to start
 * the sequence, and Teleport clears it before its first wait.
 */
#include "scares/sl.h"

#include <glm/glm.hpp>

#include "engine/core/engine.h"
#include "scares/film_noise.h"
#include "world/fade_in_out.h"

namespace game {

void SL::on_create() {
  myTransform = &transform();
  show_ruro(false);
}

void SL::on_frame() {
  // The player gone (the level ending some other way) leaves nothing to stare at.
  if (!player || !playerTarget) return;
  transform().look_at(*playerTarget);
  float d = glm::distance(transform().position(), player->position());
  if (d > reach) film_noise(PlayerCamera2.get(), true);
  // At exactly 5 m neither test passes, so the noise stays as it was.
  if (dclosed && d < reach) {
    film_noise(PlayerCamera2.get(), false);
    show_ruro(true);
    start_sequence("Teleport", Teleport());
  }
}

hf::Sequence SL::Teleport() {
  if (Freez) Freez->set_active(true);
  if (Camera1) Camera1->set_enabled(false);
  if (HorrorCamera) HorrorCamera->set_active(true);
  dclosed = false;
  transform().look_at(*playerTarget);
  film_noise(PlayerCamera.get(), true);
  if (audioEnter) {
    audioEnter->clip = deadSound;
    audioEnter->play();
  }
  if (myTransform && target) myTransform->set_position(target->position());
  co_await hf::wait(4);
  FadeInOut::darken(0.5f);
  co_await hf::wait(2);
  co_await hf::run(Out());
}

hf::Sequence SL::Out() {
  show_ruro(false);
  if (Save) Save->set_active(true);
  if (UnFreez) UnFreez->set_active(true);
  // Gives the objects just switched on a second to act before the player and HUD are destroyed.
  co_await hf::wait(1);
  if (Player) hf::destroy(*Player);
  if (Hud) hf::destroy(*Hud);
  hf::load_scene("Load5");
}

void SL::show_ruro(bool on) {
  if (RuroRender) RuroRender->set_active(on);
  if (RuroRender1) RuroRender1->set_active(on);
}

HF_COMPONENT(SL, "SL")

}  // namespace game
