/*
 * Copies the assigned sliders into the light each frame, turns the pivot while the drag test
 * holds, and clamps the intensity last. The defaults for both resets are taken in on_start, the
 * colour and intensity from the sliders and not from the light.
 */
#include "world/light_rig.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "world/viewer_pointer.h"

namespace game {

namespace {
constexpr float kBrightest = 2;
// An empty slider slot yields `otherwise`, so a rig without sliders records white at intensity 1.
float value_of(const hf::Ref<hf::UISlider>& s, float otherwise) { return s ? s->value() : otherwise; }
}  // namespace

hf::Light* LightRig::light() const { return dirLight ? dirLight->get_component<hf::Light>() : nullptr; }

void LightRig::on_start() {
  dirLight = hf::Ref<hf::GameObject>(hf::find_object("Directional1"));
  defaultCol = {value_of(red, 1), value_of(green, 1), value_of(blue, 1), 1};
  defaultIntensity = value_of(intensity, 1);
  defaultRot = transform().rotation();
}

bool LightRig::CheckGUI() const { return dragging_outside_ui(2); }

// Without "Directional1" the light steps are skipped; the pivot still turns.
void LightRig::on_frame() {
  hf::Light* l = light();
  if (l) {
    if (red) l->color.r = red->value();
    if (green) l->color.g = green->value();
    if (blue) l->color.b = blue->value();
    if (intensity) l->intensity = intensity->value();
  }
  if (CheckGUI()) {
    const hf::Input& in = hf::input();
    // Yaw goes about the world's y axis and pitch about the pivot's own x axis, so mixed drags
    // build up no roll. At rotSens 20, a movement of 0.5 turns 10 degrees.
    transform().rotate({0, in.axis("Mouse X") * rotSens, 0}, hf::Space::world);
    transform().rotate({-in.axis("Mouse Y") * rotSens, 0, 0}, hf::Space::self);
  }
  // Must follow the slider copy: a slider at 3 gives a light at 2, while the slider itself still
  // reads 3.
  if (l) l->intensity = std::clamp(l->intensity, 0.f, kBrightest);
}

void LightRig::ResetLight() {
  hf::Light* l = light();
  if (!l) return;
  l->color = defaultCol;
  l->intensity = defaultIntensity;
  // The sliders are set too, or the next on_frame would copy their old values back over the light.
  if (red) red->set_value(defaultCol.r);
  if (green) green->set_value(defaultCol.g);
  if (blue) blue->set_value(defaultCol.b);
  if (intensity) intensity->set_value(defaultIntensity);
}

void LightRig::ResetTransform() { transform().set_rotation(defaultRot); }

}  // namespace game

HF_COMPONENT(game::LightRig, "LightRig")
