// Textured materials on the lit shader: projected coordinates in metres, normal maps.
#include "engine/render/camera.h"
#include "window_picture.h"

namespace hf::test {
namespace {

// A 2 m wide box face-on, textured half black, half white.
std::string box_scene(const std::string& material) {
  return R"(
settings:
  render: {ambient: [1, 1, 1]}
objects:
  - name: Eye
    tag: MainCamera
    position: [0, 0, -3]
    components: [{type: Camera, clear: solid_color, background: [0, 0, 0, 1], field_of_view: 40}]
  - name: Box
    scale: [2, 1, 1]
    components: [{type: MeshRenderer, shape: box, material: )" + material + R"(}]
)";
}

class TexturedSurface : public WindowPicture {
 protected:
  void SetUp() override { open_window(); }

  // How many times the texture repeats along the middle row: once for each rise from its
  // black half to its white half.
  int repeats_across(const Image& image) {
    int y = image.height / 2, rises = 0;
    for (int x = 1; x < image.width; ++x)
      if (luminance(image.pixel(x - 1, y)) < 0.5f && luminance(image.pixel(x, y)) >= 0.5f) ++rises;
    return rises;
  }
};

// Box projection counts metres of the scaled box, so a 2 m face repeats a 0.5 m tile four
// times whatever the mesh's own coordinates; the mesh's coordinates show it once.
TEST_F(TexturedSurface, ProjectedCoordinatesTileByMetresOfTheScaledBox) {
  struct Case {
    const char* material;
    int repeats;
  } cases[] = {
      {"{shader: Unlit, texture: textures/halves.png, projection: box, tile_size: 0.5}", 4},
      {"{shader: Unlit, texture: textures/halves.png, projection: world, tile_size: 1}", 2},
      {"{shader: Unlit, texture: textures/halves.png}", 1},
  };
  for (const Case& c : cases) {
    start(box_scene(c.material));
    Image image = shoot("projected_box");
    EXPECT_EQ(repeats_across(image), c.repeats) << c.material;
  }
}

// A normal map tilts the surface towards or away from a light: the bumps show as shading a
// flat face without the map does not have.
TEST_F(TexturedSurface, ANormalMapShadesAFlatFaceUnderAGrazingLight) {
  auto deviation = [&](const std::string& material) {
    start(R"(
settings:
  render: {ambient: [0, 0, 0]}
objects:
  - name: Eye
    tag: MainCamera
    position: [0, 0, -3]
    components: [{type: Camera, clear: solid_color, background: [0, 0, 0, 1], field_of_view: 30}]
  - name: Lamp
    position: [-3, 0, -0.8]
    components: [{type: Light, kind: point, intensity: 2, range: 10}]
  - name: Wall
    scale: [3, 3, 0.1]
    components: [{type: MeshRenderer, shape: box, material: )" + material + R"(}]
)");
    Image image = shoot("normal_mapped", false);
    // Neighbouring pixels of the middle row: how much they differ on average.
    double sum = 0;
    int y = image.height / 2;
    for (int x = image.width / 4 + 1; x < image.width * 3 / 4; ++x)
      sum += std::abs(luminance(image.pixel(x, y)) - luminance(image.pixel(x - 1, y)));
    return sum / (image.width / 2);
  };
  double flat = deviation("{color: [0.8, 0.8, 0.8]}");
  double bumped = deviation("{color: [0.8, 0.8, 0.8], normal_map: textures/bumps.png, projection: box, tile_size: 0.25}");
  EXPECT_GT(bumped, flat * 3 + 0.002) << "flat " << flat << ", bumped " << bumped;
}

}  // namespace
}  // namespace hf::test
