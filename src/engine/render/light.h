#pragma once
// A light: directional (the moon through a window), point (a bulb) or spot (a torch). Lights
// add to the scene's ambient light on lit shaders; a point or spot light reaches `range`
// metres and fades smoothly to nothing there.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/maths.h"
#include "engine/core/registry.h"

namespace hf {

enum class LightType { directional, point, spot };

template <>
struct EnumNames<LightType> {
  static constexpr std::pair<LightType, const char*> table[] = {
      {LightType::directional, "directional"}, {LightType::point, "point"}, {LightType::spot, "spot"}};
};

class Light : public Component {
 public:
  LightType type = LightType::point;
  Color color = Color::white();
  float intensity = 1;
  float range = 10;
  float spot_angle = 30;  // degrees, the whole cone
  // Casts shadows when the quality level's budget of shadowed lights reaches it
  // (shadow_maps.h): a spot or directional light through one map, a point light a cube.
  bool shadows = false;
  // The layers it lights; an indoor lamp leaves out the outside of its building.
  LayerMask culling_mask = LayerMask::all();

  // Every enabled light on an active object, in scene order.
  static std::vector<Light*> all_enabled();

  static void describe(Describe<Light>& d);
};

}  // namespace hf
