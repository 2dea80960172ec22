/*
 * Zooms through a separate target: the wheel moves the target, and the camera closes part of the
 * gap each frame. on_start has to run first, because on_frame does nothing, dragging included,
 * until the target exists.
 */
#include "world/camera_rig.h"

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "world/viewer_pointer.h"

namespace game {

namespace {
constexpr float kScrollStep = 6;   // metres along the target's forward per unit of scroll
constexpr float kEase = 0.2f;      // with zoomSens 3 the camera covers 0.6 × frame time a frame
}  // namespace

void CameraRig::on_start() {
  defaultRot = transform().rotation();
  hf::GameObject& target = hf::engine().create_object("pos_new", &object());
  if (cam) {
    target.transform().set_position(cam->transform().position());
    target.transform().set_rotation(cam->transform().rotation());
  }
  // Read after the copy from cam, so a reset leads back to the camera's first place.
  defaultPos = target.transform().position();
  pos_new = hf::Ref<hf::GameObject>(&target);
}

bool CameraRig::CheckGUI() const { return dragging_outside_ui(0); }

void CameraRig::on_frame() {
  const hf::Input& in = hf::input();
  if (!pos_new) return;
  hf::Transform& target = pos_new->transform();
  if (float scroll = in.axis("Mouse ScrollWheel"); scroll != 0)
    target.set_position(target.position() + target.forward() * scroll * kScrollStep);
  if (cam) {
    pos_old = cam->transform().position();
    // With zoomSens 3 and a frame of 0.02 s, t is 3 × 0.02 × 0.2 = 0.012, so the camera covers
    // 1.2% of the remaining gap.
    float t = zoomSens * static_cast<float>(hf::delta_time()) * kEase;
    cam->transform().set_position(pos_old + (target.position() - pos_old) * t);
  }
  if (CheckGUI()) {
    // Turning about the world's up, not the pivot's own, keeps sideways drags from adding roll
    // once the pivot is pitched.
    transform().rotate({0, in.axis("Mouse X") * rotSens, 0}, hf::Space::world);
    transform().rotate({-in.axis("Mouse Y") * rotSens, 0, 0}, hf::Space::self);
  }
}

// The rotation snaps back at once, but only the target's position is reset, so the camera eases
// home over the following frames.
void CameraRig::ResetTransform() {
  transform().set_rotation(defaultRot);
  if (pos_new) pos_new->transform().set_position(defaultPos);
}

}  // namespace game

HF_COMPONENT(game::CameraRig, "CameraRig")
