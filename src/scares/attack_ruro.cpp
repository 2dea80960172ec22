/*
 * Runs one timed scare for two components: attack holds the steps they share and ends in the
 * virtual finish, where they differ.
 */
#include "scares/attack_ruro.h"

#include "scares/film_noise.h"
#include "world/fade_in_out.h"

namespace game {

void AttackRuro::on_start() { start_sequence(attack()); }

hf::Sequence AttackRuro::attack() {
  film_noise(PlayerCamera.get(), true);
  if (RuroOBJ) RuroOBJ->set_active(true);
  co_await hf::wait(2);
  FadeInOut::darken(0.5f);
  co_await hf::wait(1);
  if (RuroOBJ) RuroOBJ->set_active(false);
  co_await hf::wait(0.5);
  // Reached 3.5 s after the start (2 + 1 + 0.5), with Ruro already switched off.
  finish();
}

void AttackRuro::finish() {
  FadeInOut::clear(0.5f);
  film_noise(PlayerCamera.get(), false);
}

void AttackRuro7::finish() {
  film_noise(PlayerCamera.get(), false);
  if (NextLevel) NextLevel->set_active(true);
}

HF_COMPONENT(AttackRuro, "AttackRuro")
HF_COMPONENT(AttackRuro7, "AttackRuro7")

}  // namespace game
