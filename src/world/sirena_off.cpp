/*
 * Runs one timed sequence from the start; the siren is tested after each wait, and the object goes
 * after 57.493 s even without one.
 */
#include "world/sirena_off.h"

#include "engine/core/engine.h"

namespace game {

void SirenaOFF::on_start() { start_sequence(die_away()); }

hf::Sequence SirenaOFF::die_away() {
  co_await hf::wait(50.493);
  if (Sirena) Sirena->set_volume(0.2f);
  co_await hf::wait(3);
  if (Sirena) Sirena->set_volume(0.1f);
  co_await hf::wait(3);
  if (Sirena) Sirena->set_volume(0);
  co_await hf::wait(1);
  hf::destroy(object());
}

}  // namespace game

HF_COMPONENT(game::SirenaOFF, "SirenaOFF")
