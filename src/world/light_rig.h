#pragma once
// The model viewer's light: four sliders set the colour (red, green, blue) and intensity of
// the light named "Directional1", held to 0..2, and the pivot turns with the middle button
// dragged (`rotSens` degrees a unit of mouse movement). `ResetLight` puts the light and the
// sliders back as they were at the start, `ResetTransform` the pivot.
#include "engine/core/maths.h"
#include "engine/core/registry.h"
#include "engine/gui/ui_slider.h"
#include "engine/render/light.h"

namespace game {

struct LightRig : hf::Component {
  hf::Ref<hf::UISlider> red, green, blue, intensity;
  float rotSens = 20;
  void on_start() override;
  void on_frame() override;
  bool CheckGUI() const;
  void ResetLight();
  void ResetTransform();
  static void describe(hf::Describe<LightRig>& d) {
    d.field("red", &LightRig::red);
    d.field("green", &LightRig::green);
    d.field("blue", &LightRig::blue);
    d.field("intensity", &LightRig::intensity);
    d.field("rotSens", &LightRig::rotSens);
    d.op("ResetLight", &LightRig::ResetLight);
    d.op("ResetTransform", &LightRig::ResetTransform);
  }

 private:
  hf::Light* light() const;
  hf::Color defaultCol = hf::Color::white();
  float defaultIntensity = 1;
  hf::Quat defaultRot{1, 0, 0, 0};
  hf::Ref<hf::GameObject> dirLight;
};

}  // namespace game
