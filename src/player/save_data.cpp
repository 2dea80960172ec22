/*
 * Saves through the shared CineCamera if there is one, then destroys its whole object; with no
 * camcorder nothing is stored.
 */
#include "player/save_data.h"

#include "engine/core/engine.h"
#include "player/cine_camera.h"

namespace game {

void SaveData::on_start() {
  if (CineCamera* camera = CineCamera::Instance()) camera->Save();
  hf::destroy(object());
}

}  // namespace game

HF_COMPONENT(game::SaveData, "SaveData")
