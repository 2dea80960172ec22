// Shadows: a box between a light and the floor darkens the floor behind it and nothing else,
// for each kind of light; the budget goes to the lights strongest at the camera.
#include <glm/gtc/quaternion.hpp>

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/shadow_maps.h"
#include "window_picture.h"

namespace hf::test {
namespace {

// A light up to the left, a box below it and the floor under both, seen from straight above:
// the box's shadow falls on the floor at the middle of the picture; the floor to the right
// is lit by the light alone.
std::string room(const std::string& light, bool shadows) {
  return fmt::format(R"(
settings:
  render: {{ambient: [0, 0, 0]}}
objects:
  - name: Eye
    tag: MainCamera
    position: [0, 9, 0]
    rotation: [90, 0, 0]
    components: [{{type: Camera, clear: solid_color, background: [0, 0, 0, 1], field_of_view: 50}}]
  - name: Lamp
    position: [-2, 4, 0]
    rotation: [90, 0, 0]
    components: [{{type: Light, {}, shadows: {}}}]
  - name: Box
    position: [-1, 2, 0]
    components: [{{type: MeshRenderer, shape: box}}]
  - name: Floor
    components: [{{type: MeshRenderer, shape: plane}}]
  - {{name: Behind, position: [0, 0, 0]}}
  - {{name: Open, position: [0, 0, 2.5]}}
)", light, shadows ? "true" : "false");
}

class Shadows : public WindowPicture {
 protected:
  void SetUp() override { open_window({320, 240}); }

  // The floor's brightness behind the box and out in the open.
  std::pair<float, float> floor_brightness(const std::string& light, bool shadows, int quality) {
    Quality::set_level(quality);
    start(room(light, shadows));
    Image image = shoot(fmt::format("shadow_{}_{}_{}", light.substr(6, 5), shadows ? "on" : "off", quality), false);
    auto at = [&](const char* path) {
      Vec3 p = Camera::main()->world_to_screen_point(obj(path).transform().position());
      return luminance(image.pixel(int(p.x), image.height - 1 - int(p.y)));
    };
    return {at("Behind"), at("Open")};
  }
};

TEST_F(Shadows, ABoxDarkensTheFloorBehindItAndNotBesideIt) {
  const char* lights[] = {
      "kind: point, intensity: 1, range: 12",
      "kind: spot, intensity: 1, range: 12, spot_angle: 120",
  };
  for (const char* light : lights) {
    SCOPED_TRACE(light);
    auto [behind_unshadowed, open_unshadowed] = floor_brightness(light, false, 5);
    auto [behind, open] = floor_brightness(light, true, 5);
    ASSERT_GT(behind_unshadowed, 0.2f);
    EXPECT_LT(behind, behind_unshadowed * 0.3f);
    EXPECT_NEAR(open, open_unshadowed, 0.03f);
    // The lowest quality has no shadowed lights at all.
    auto [behind_low, open_low] = floor_brightness(light, true, 0);
    EXPECT_GT(behind_low, 0.2f);
    (void)open_low;
  }
}

TEST_F(Shadows, ADirectionalLightCastsOverTheCamerasSurroundings) {
  // Travelling down and to the right, 2 across for 4 down: the box's shadow lands at the middle.
  Quality::set_level(5);
  start(room("kind: directional, intensity: 1", true));
  obj("Lamp").transform().set_rotation(glm::quatLookAtLH(glm::normalize(Vec3{1, -2, 0}), Vec3{0, 1, 0}));
  Image shadowed = shoot("sun_shadow", false);
  comp<Light>("Lamp").shadows = false;
  Image plain = shoot("sun_plain", false);
  auto at = [&](const Image& image, const char* path) {
    Vec3 p = Camera::main()->world_to_screen_point(obj(path).transform().position());
    return luminance(image.pixel(int(p.x), image.height - 1 - int(p.y)));
  };
  EXPECT_LT(at(shadowed, "Behind"), at(plain, "Behind") * 0.3f);
  EXPECT_NEAR(at(shadowed, "Open"), at(plain, "Open"), 0.03f);
}

// The budget goes to the shadowed lights strongest where the camera is; lights that do not
// cast are never counted.
TEST_F(Shadows, TheBudgetGoesToTheLightsStrongestAtTheCamera) {
  start(R"(
objects:
  - {name: Near, position: [1, 0, 0], components: [{type: Light, kind: point, range: 5, shadows: true}]}
  - {name: Far, position: [8, 0, 0], components: [{type: Light, kind: point, intensity: 2, range: 5, shadows: true}]}
  - {name: Plain, position: [0, 0, 0], components: [{type: Light, kind: point, intensity: 5, range: 5}]}
  - {name: Moon, components: [{type: Light, kind: directional, intensity: 0.5, shadows: true}]}
)");
  std::vector<Light*> lights = Light::all_enabled();
  auto names = [&](int budget) {
    std::string out;
    for (const Light* l : ShadowMaps::choose(lights, {0, 0, 0}, budget)) out += l->object().name() + " ";
    return out;
  };
  EXPECT_EQ(names(0), "");
  EXPECT_EQ(names(1), "Near ");
  EXPECT_EQ(names(2), "Near Moon ");
  EXPECT_EQ(names(4), "Near Moon Far ");
}

}  // namespace
}  // namespace hf::test
