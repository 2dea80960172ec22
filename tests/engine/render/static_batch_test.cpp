// Static batching merges still geometry into fewer draws and leaves the picture as it was.
#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/static_batch.h"
#include "window_picture.h"

namespace hf::test {
namespace {

// Boxes of three materials, scaled, turned and one mirrored, under a batching root; a lamp
// and a moon light them.
const char* const kYard = R"(
settings:
  render: {ambient: [0.1, 0.1, 0.12]}
objects:
  - name: Eye
    tag: MainCamera
    position: [4, 2, -2]
    rotation: [15, 0, 0]
    components: [{type: Camera, clear: solid_color, background: [0, 0, 0, 1]}]
  - name: Lamp
    position: [3, 2.5, 2]
    components: [{type: Light, kind: point, intensity: 1.5, range: 10}]
  - name: Moon
    rotation: [40, 30, 0]
    components: [{type: Light, kind: directional, intensity: 0.4}]
  - name: Yard
    position: [4, 0, 4]    # all within one of the batching's 8 m cells
    components: [{type: StaticBatch}]
    children:
      - {name: Floor, position: [0, -0.05, 0], scale: [8, 0.1, 8],
         components: [{type: MeshRenderer, material: {texture: textures/halves.png, projection: world, tile_size: 0.7}}]}
      - {name: Wall, position: [0, 1, 2], scale: [4, 2, 0.2],
         components: [{type: MeshRenderer, material: {texture: textures/halves.png, projection: box, tile_size: 0.5}}]}
      - {name: Pillar, position: [-1.5, 0.75, 0], rotation: [0, 30, 0], scale: [0.4, 1.5, 0.4],
         components: [{type: MeshRenderer, material: {texture: textures/halves.png, projection: box, tile_size: 0.5}}]}
      - {name: Mirrored, position: [1.5, 0.5, 0], rotation: [0, -20, 0], scale: [-1, 1, 1],
         components: [{type: MeshRenderer, material: {texture: textures/ramp.png, color: [0.8, 0.6, 0.4]}}]}
      - {name: Twin, position: [1.5, 1.5, 0], rotation: [0, -20, 0], scale: [1, 1, 1],
         components: [{type: MeshRenderer, material: {texture: textures/ramp.png, color: [0.8, 0.6, 0.4]}}]}
)";

class Batching : public WindowPicture {
 protected:
  void SetUp() override { open_window({320, 180}); }
  // The switch is static and outlives the fixture, so it goes back on here even when an ASSERT has
  // ended the test early; otherwise later tests in the same process could run unbatched.
  void TearDown() override { StaticBatch::set_enabled_for_run(true); }

  // Counts only enabled renderers, so a box whose renderer is switched off by merging drops out of
  // the number.
  int drawing_renderers() {
    int n = 0;
    for (MeshRenderer* r : engine.find_all<MeshRenderer>()) n += r->enabled() ? 1 : 0;
    return n;
  }
};

TEST_F(Batching, MergesAlikeSurfacesAndLeavesThePictureUnchanged) {
  // Set before start, so the same scene loads once with batching off and once with it on, and the
  // switch is the only difference between the two pictures.
  StaticBatch::set_enabled_for_run(false);
  start(kYard);
  frames(1);
  Image before = shoot("unbatched");
  EXPECT_EQ(drawing_renderers(), 5);

  StaticBatch::set_enabled_for_run(true);
  start(kYard);
  frames(1);
  Image after = shoot("batched");
  EXPECT_EQ(comp<StaticBatch>("Yard").batches_made(), 2);  // the box-projected pair, the ramp pair
  // Three still draw: the Floor, whose world projection and tile size no other surface shares, and
  // one renderer for each of the two batches.
  EXPECT_EQ(drawing_renderers(), 3);

  // The loop below indexes both buffers with one counter, so a size mismatch has to end the test
  // here.
  ASSERT_EQ(before.rgba.size(), after.rgba.size());
  size_t differing = 0;
  // Steps four bytes a pixel and compares the first three, leaving alpha out; a channel may be off
  // by up to 6.
  for (size_t i = 0; i < before.rgba.size(); i += 4)
    for (size_t k = 0; k < 3; ++k)
      if (std::abs(int(before.rgba[i + k]) - int(after.rgba[i + k])) > 6) {
        // The break counts a pixel once, however many of its channels differ.
        ++differing;
        break;
      }
  // At 320 by 180 there are 57600 pixels, so up to 115 may differ.
  EXPECT_LT(double(differing) / double(before.rgba.size() / 4), 0.002) << differing << " pixels differ";
}

}  // namespace
}  // namespace hf::test
