#include "player/clear_data.h"

#include "engine/core/engine.h"
#include "player/cine_camera.h"

namespace game {

// Creation is no counted hook, so the wipe says it was used.
void ClearData::on_create() {
  if (CineCamera* camera = CineCamera::Instance()) camera->ClearSave();
  mark_used();
  hf::destroy(object());
}

}  // namespace game

HF_COMPONENT(game::ClearData, "ClearData")
