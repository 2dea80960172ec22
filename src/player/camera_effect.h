#pragma once
// The horror flicker of a scene: TV noise and a heartbeat blink in a fixed rhythm, then rest
// five seconds, and again, until stopped.
#include "engine/core/registry.h"

namespace game {

struct CameraEffect : hf::Component {
  hf::Ref<hf::GameObject> PlayerCamera;  // with the TV-noise effect
  hf::Ref<hf::GameObject> Serdce;        // the heartbeat

  void StartEffect();
  void StopEffect();
  void on_disable() override { flickering_ = false; }

  static void describe(hf::Describe<CameraEffect>& d) {
    d.field("PlayerCamera", &CameraEffect::PlayerCamera);
    d.field("Serdce", &CameraEffect::Serdce);
    d.op("StartEffect", &CameraEffect::StartEffect);
    d.op("StopEffect", &CameraEffect::StopEffect);
  }

 private:
  hf::Sequence flicker();
  void switch_noise(bool on) const;

  bool flickering_ = false;
  hf::SequenceHandle flicker_;
};

}  // namespace game
