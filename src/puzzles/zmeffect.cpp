#include "puzzles/zmeffect.h"

#include "engine/core/engine.h"
#include "engine/render/camera.h"

namespace game {

void Zmeffect::CreateEffect() {
  for (const Zmeffects& e : effects) {
    if (!e.effect) continue;
    hf::Transform* at = e.createAt.get();
    if (!at)
      if (hf::Camera* main = hf::Camera::main()) at = &main->transform();
    const hf::Vec3 p = at ? at->position() : hf::Vec3{0, 0, 0};
    const hf::Quat q = at ? at->rotation() : hf::Quat(1, 0, 0, 0);
    hf::GameObject* copy = hf::engine().instantiate(e.effect->object(), p, q);
    if (!copy) continue;
    // Templates wait switched off in the scene; the copy is the effect, so it shows.
    copy->set_active(true);
    if (e.removeAfter > 0) hf::destroy(*copy, e.removeAfter);
  }
  if (removeAfter > 0) hf::destroy(object(), removeAfter);
}

}  // namespace game

HF_COMPONENT(game::Zmeffect, "Zmeffect")
