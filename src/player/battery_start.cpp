/*
 * Offers the camcorder a fresh battery once at start, then destroys itself whether or not one was
 * found.
 */
#include "player/battery_start.h"

#include "engine/core/engine.h"
#include "player/cine_camera.h"

namespace game {

void BatteryStart::on_start() {
  Battery m_battery;
  if (CineCamera* camera = CineCamera::Instance()) camera->AddBattery(m_battery);
  hf::destroy(object());
}

}  // namespace game

HF_COMPONENT(game::BatteryStart, "BatteryStart")
