/*
 * Gives its battery to the camcorder and destroys itself only if there was one to take it.
 */
#include "player/battery_holder.h"

#include "engine/core/engine.h"
#include "player/cine_camera.h"

namespace game {

void BatteryHolder::PickUp() {
  CineCamera* camera = CineCamera::Instance();
  if (!camera) return;
  camera->AddBattery(m_battery);
  hf::destroy(object());
}

}  // namespace game

HF_COMPONENT(game::BatteryHolder, "BatteryHolder")
