#pragma once
// The player's loudness: a falloff by distance times a loudness by the speed its character
// controller moves at (found on its own object each time it is enabled; silent without one).
#include "engine/core/ref.h"
#include "engine/core/registry.h"
#include "engine/physics/character_controller.h"
#include "monsters/audio_sensor_data_provider.h"

namespace game::Sensors {

class PlayerAudioSensorDataProvider final : public AudioSensorDataProvider {
 public:
  hf::Curve falloff{{{0, 1}, {10, 0}}};
  hf::Curve runVolumeBySpeed{{{0, 0}, {5, 10}}};

  float GetVolume(hf::Vec3 position) override;
  void on_enable() override;

  static void describe(hf::Describe<PlayerAudioSensorDataProvider>& d) {
    d.field("falloff", &PlayerAudioSensorDataProvider::falloff);
    d.field("runVolumeBySpeed", &PlayerAudioSensorDataProvider::runVolumeBySpeed);
    d.passive_record();
  }

 private:
  hf::Ref<hf::CharacterController> characterController;
};

}  // namespace game::Sensors
