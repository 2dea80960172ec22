/*
 * Turns the held pointer into a ray and places a copy of a template object where it hits; a frame
 * without a button, template, camera or hit does nothing.
 */
#include "scares/create_spiders_on_klick.h"


#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace game {

void CreateSpidersOnKlick::on_frame() {
  // Held, not pressed: one second at 60 frames a second can add 60 spiders.
  if (!hf::input().mouse_button_held(0) || !ObjectToCreate) return;
  hf::Camera* camera = hf::Camera::main();
  if (!camera) return;
  hf::Ray ray = camera->screen_point_to_ray(hf::input().pointer_position());
  auto hit = hf::raycast(ray.origin, ray.direction, 1e5f);  // as far as any level reaches
  if (!hit) return;
  hf::GameObject* spider = hf::engine().instantiate(*ObjectToCreate, hit->point, hf::Quat{1, 0, 0, 0});
  spider->set_active(true);
}

HF_COMPONENT(CreateSpidersOnKlick, "CreateSpidersOnKlick")

}  // namespace game
