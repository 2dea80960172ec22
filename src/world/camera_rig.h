#pragma once
// The model viewer's camera: the pivot turns with the primary button dragged (about the
// world's up by "Mouse X", about its own left by "Mouse Y", `rotSens` degrees a unit), and the
// scroll wheel moves a zoom target ("pos_new", made on start where `cam` stands) along its
// forward. The camera eases towards the target each frame. `ResetTransform` puts both back.
// `cam` is a child of the pivot, so it turns with it.
#include "engine/core/maths.h"
#include "engine/core/registry.h"

namespace game {

struct CameraRig : hf::Component {
  hf::Ref<hf::GameObject> cam;
  float zoomSens = 3;
  float rotSens = 6;
  void on_start() override;
  void on_frame() override;
  bool CheckGUI() const;
  void ResetTransform();
  hf::GameObject* zoom_target() const { return pos_new.get(); }
  static void describe(hf::Describe<CameraRig>& d) {
    d.field("cam", &CameraRig::cam);
    d.field("zoomSens", &CameraRig::zoomSens);
    d.field("rotSens", &CameraRig::rotSens);
    d.op("ResetTransform", &CameraRig::ResetTransform);
  }

 private:
  hf::Quat defaultRot{1, 0, 0, 0};
  hf::Vec3 defaultPos{0, 0, 0};
  hf::Vec3 pos_old{0, 0, 0};
  hf::Ref<hf::GameObject> pos_new;
};

}  // namespace game
