/*
 * Answers a hearing query by reading two curves and multiplying the results, so a zero from either
 * one means silence.
 */
#include "monsters/player_audio_sensor_data_provider.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace game::Sensors {

void PlayerAudioSensorDataProvider::on_enable() {
  characterController = hf::Ref<hf::CharacterController>(get_component<hf::CharacterController>());
}

float PlayerAudioSensorDataProvider::GetVolume(hf::Vec3 position) {
  mark_read();
  if (!characterController) return 0;
  float distance = glm::length(transform().position() - position);
  float speed = glm::length(characterController->velocity());
  // With the default curves, speed 5 at distance 0 gives 1 * 10 = 10.
  return falloff.evaluate(distance) * runVolumeBySpeed.evaluate(speed);
}

}  // namespace game::Sensors

HF_COMPONENT(game::Sensors::PlayerAudioSensorDataProvider, "PlayerAudioSensorDataProvider")
