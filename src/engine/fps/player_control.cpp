#include "engine/fps/player_control.h"

#include "engine/core/engine.h"
#include "engine/fps/first_person_look.h"
#include "engine/render/camera.h"

namespace hf {

bool has_control(const FirstPersonController& player) {
  if (!player.is_active_and_enabled() || player.frozen()) return false;
  if (const auto* look = player.object().get_component<FirstPersonLook>(); look && look->frozen()) return false;
  const GameObject& view = player.view ? player.view->object() : player.object();
  if (!view.active_in_hierarchy()) return false;
  for (Camera* camera : view.get_components_in_children<Camera>())
    if (camera->enabled()) return true;
  return false;
}

FirstPersonController* scene_player() {
  if (!Engine::exists() || !Engine::current().has_scene()) return nullptr;
  for (FirstPersonController* p : Engine::current().find_all<FirstPersonController>())
    if (p->enabled()) return p;
  return nullptr;
}

bool player_in_control() {
  const FirstPersonController* p = scene_player();
  return p && has_control(*p);
}

}  // namespace hf
