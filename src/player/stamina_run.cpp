#include "player/stamina_run.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/blur.h"
#include "player/camera_effects.h"

namespace game {

void StaminaRun::on_create() {
  Player = hf::engine().find_first<hf::PlayerEventHandler>();
  Breathing = get_component<hf::Footsteps>();
  availableRunTime = RunningTime;
}

void StaminaRun::on_enable() {
  if (Player) Player->run().add_start_condition(*this, [this] { return CanStart_Run(); });
}

void StaminaRun::on_disable() {
  if (Player) Player->unregister(*this);
}

void StaminaRun::on_physics_step() {
  if (!Player) return;
  hf::PlayerActivity& run = Player->run();
  if (!run.active()) {
    exhausted_ = false;
    availableRunTime = std::min(availableRunTime + float(hf::delta_time()) * RestRate, RunningTime);
    breathe();
    return;
  }
  availableRunTime = std::max(availableRunTime - float(hf::delta_time()), 0.f);
  breathe();
  if (availableRunTime > 0) return;
  run.try_stop();
  // A refused stop keeps the run going at 0: each step asks again, but the gasp and the
  // blur come once for each time the budget runs out.
  if (!exhausted_) exhaust();
}

void StaminaRun::exhaust() {
  exhausted_ = true;
  switch_effect<hf::Blur>(PlayerCamera, true);
  if (SaundEffect) {
    SaundEffect->clip = Zvuk;
    SaundEffect->play();
  }
  start_sequence(recover());
}

void StaminaRun::breathe() {
  if (Breathing) Breathing->set_breathing(breathlessness());
}

hf::Sequence StaminaRun::recover() {
  co_await hf::wait(RestRate);
  switch_effect<hf::Blur>(PlayerCamera, false);
}

}  // namespace game

HF_COMPONENT(game::StaminaRun, "StaminaRun")
