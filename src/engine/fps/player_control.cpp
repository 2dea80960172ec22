#include "engine/fps/player_control.h"

#include "engine/core/engine.h"
#include "engine/fps/character_motor.h"
#include "engine/fps/first_person_look.h"
#include "engine/render/camera.h"

namespace hf {

namespace {
// The body's look is not frozen and its view (the body itself without one) has a camera on.
bool sees(const GameObject& body, const Ref<Transform>& view_ref) {
  if (const auto* look = body.get_component<FirstPersonLook>(); look && look->frozen()) return false;
  const GameObject& view = view_ref ? view_ref->object() : body;
  if (!view.active_in_hierarchy()) return false;
  for (Camera* camera : view.get_components_in_children<Camera>())
    if (camera->enabled()) return true;
  return false;
}
}  // namespace

bool has_control(const FirstPersonController& player) {
  if (!player.is_active_and_enabled() || player.frozen()) return false;
  return sees(player.object(), player.view);
}

FirstPersonController* scene_player() {
  if (!Engine::exists() || !Engine::current().has_scene()) return nullptr;
  for (FirstPersonController* p : Engine::current().find_all<FirstPersonController>())
    if (p->enabled()) return p;
  return nullptr;
}

bool player_in_control() {
  if (const FirstPersonController* p = scene_player()) return has_control(*p);
  // A scene whose player walks with the simpler motor (the "Player"-tagged body carries it).
  if (!Engine::exists() || !Engine::current().has_scene()) return false;
  for (CharacterMotor* m : Engine::current().find_all<CharacterMotor>())
    if (m->is_active_and_enabled() && m->object().compare_tag("Player"))
      return m->can_control && sees(m->object(), m->view);
  return false;
}

}  // namespace hf
