/*
 * Casts a ray each frame, takes a tagged detector on E and toggles the owned ones with 1 and 2.
 * Owning one (d2, d3) is kept apart from having it out (activdetect2, activdetect3). on_frame also
 * sets the text flag that on_gui reads to draw the hint.
 */
#include "player/detectors.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "flow/object_refs.h"

namespace game {

namespace {
constexpr float reach = 3;
// A miss or a hit without a collider counts as untagged, so callers need not test the hit first.
bool tagged(const std::optional<hf::RayHit>& hit, const char* tag) {
  return hit && hit->collider && hit->object().compare_tag(tag);
}
}  // namespace

// Through the middle of the screen, halves taken whole, against every layer.
std::optional<hf::RayHit> Detectors::gaze() const {
  hf::Camera* camera = hf::Camera::main();
  if (!camera) return std::nullopt;
  hf::Rect r = camera->pixel_rect();
  hf::Vec2 middle{float(int(r.width) / 2), float(int(r.height) / 2)};
  hf::Ray ray = camera->screen_point_to_ray(middle);
  return hf::raycast(ray.origin, ray.direction, reach, hf::LayerMask::all());
}

void Detectors::on_frame() {
  std::optional<hf::RayHit> hit = gaze();
  text = tagged(hit, "detector2") || tagged(hit, "detector3");
  bool take = hf::input().key_down("e");
  if (tagged(hit, "detector2") && take) {
    // The other detector is put away before this one comes out, so the two are not shown together.
    activdetect3 = false;
    activdetect2 = true;
    d2 = true;
    hf::destroy(hit->object());
  }
  if (tagged(hit, "detector3") && take) {
    activdetect2 = false;
    activdetect3 = true;
    d3 = true;
    hf::destroy(hit->object());
  }
  // With detector 2 out, the key puts it away; with detector 3 out, it swaps them. Before pickup
  // it does nothing.
  if (hf::input().key_down("1") && d2) {
    activdetect3 = false;
    activdetect2 = !activdetect2;
  }
  if (hf::input().key_down("2") && d3) {
    activdetect2 = false;
    activdetect3 = !activdetect3;
  }
  if (activdetect2) {
    activdetect3 = false;
    set_active(detect2MainCam, true);
    set_active(detect3MainCam, false);
  } else {
    set_active(detect2MainCam, false);
  }
  if (activdetect3) {
    activdetect2 = false;
    set_active(detect3MainCam, true);
    set_active(detect2MainCam, false);
  } else {
    set_active(detect3MainCam, false);
  }
}

// In Russian whatever the language setting.
void Detectors::on_gui() {
  if (!text) return;
  // On a screen 1280 wide this gives 340, so the box spans 340 to 840.
  float left = float(hf::gui::screen_width() / 2 - 300);
  hf::gui::box({left, 100, 500, 100}, "<b>Е - ДЕЙСТВИЕ</b>\n");
  hf::gui::label({left, 150, 500, 100},
                 "<b>                 Инвентарь - клавиши 1 и 2.</b>\n"
                 "<b>     Радиус обнаружения артефактов,аномалий и зомби - 3 метра</b>\n"
                 "<b>           Взять детектор и подойти к аномалии.</b>\n");
}

}  // namespace game

HF_COMPONENT(game::Detectors, "Detectors")
