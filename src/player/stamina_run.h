#pragma once
// The run's breath: running spends `RunningTime` seconds of budget, not running earns it
// back at `RestRate`, and a run starts only with `RunThreshold` in hand. Spending the last of
// it asks the run to stop, blurs the view for `RestRate` seconds and plays the gasp. The
// breathing of the body's `Footsteps` follows how much of the budget is spent, so a long run
// is heard panting and the panting dies away as the budget refills. The budget is never
// saved: every scene starts with a full one.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/registry.h"
#include "engine/fps/footsteps.h"
#include "engine/fps/player_event_handler.h"

namespace game {

struct StaminaRun : hf::Component {
  hf::Ref<hf::GameObject> PlayerCamera;  // carries the blur, normally off
  hf::Ref<hf::AudioSource> SaundEffect;
  hf::AssetRef<hf::AudioClip> Zvuk;      // the gasp
  float RunningTime = 10;
  float RestRate = 1;
  float RunThreshold = 2;

  // The run's start condition while this component is enabled.
  bool CanStart_Run() const { return availableRunTime >= RunThreshold; }
  float budget() const { return availableRunTime; }
  // 0 with the budget full, 1 with it spent.
  float breathlessness() const { return RunningTime > 0 ? 1 - availableRunTime / RunningTime : 0; }

  void on_create() override;
  void on_enable() override;
  void on_disable() override;
  void on_physics_step() override;

  static void describe(hf::Describe<StaminaRun>& d) {
    d.field("PlayerCamera", &StaminaRun::PlayerCamera);
    d.field("SaundEffect", &StaminaRun::SaundEffect);
    d.field("Zvuk", &StaminaRun::Zvuk);
    d.field("RunningTime", &StaminaRun::RunningTime).min(0);
    d.field("RestRate", &StaminaRun::RestRate).min(0);
    d.field("RunThreshold", &StaminaRun::RunThreshold).min(0);
  }

 private:
  void exhaust();
  hf::Sequence recover();
  void breathe();

  hf::Ref<hf::PlayerEventHandler> Player;
  hf::Ref<hf::Footsteps> Breathing;  // the body's own, when it has one
  float availableRunTime = 0;
  bool exhausted_ = false;  // the budget ran out and the run has not yet let go
};

}  // namespace game
