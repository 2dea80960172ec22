#include "world/teleport1.h"

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "world/trigger_tags.h"

namespace game {

void Teleport1::on_trigger_enter(hf::Collider& other) {
  if (!is_player(other) || teleported || !target) return;
  teleported = true;  // both ends are going; nothing fires twice in this frame
  target->teleported = true;
  // Setting the position of an object with a character controller teleports it.
  other.object().transform().set_position(target->transform().position());
  if (SaundTeleport) {
    SaundTeleport->clip = TeleportSaund;
    SaundTeleport->play();
  }
  hf::destroy(target->object());
  hf::destroy(object());
}

}  // namespace game

HF_COMPONENT(game::Teleport1, "Teleport1")
