// At the lowest quality each object gets one light: the one strongest where the object is,
// so a room keeps its lamp while a faint moon shines through the window.
#include <filesystem>

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "render_fixture.h"
#include "support/picture_check.h"
#include "x_display.h"

namespace hf::test {
namespace {

// A white box beside a warm lamp, with a faint blue moon over everything.
const char* const kRoom = R"(
settings:
  render: {ambient: [0, 0, 0]}
objects:
  - name: Eye
    tag: MainCamera
    position: [0, 0, -4]
    components: [{type: Camera, clear: solid_color, background: [0, 0, 0, 1]}]
  - name: Moon
    rotation: [30, 0, 0]
    components: [{type: Light, kind: directional, color: [0.4, 0.5, 1], intensity: 0.05}]
  - name: Lamp
    position: [0, 0.5, -2]
    components: [{type: Light, kind: point, color: [1, 0.8, 0.5], intensity: 1.5, range: 6}]
  - name: Box
    components: [{type: MeshRenderer, shape: box, material: {color: [1, 1, 1]}}]
)";

class LightBudget : public RenderTest {
 protected:
  void SetUp() override { add_systems_with_window({320, 180}, renderer); }

  Color box_at_quality(int level) {
    Quality::set_level(level);
    // Named by the test as well: the tests run side by side and must not share a file.
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    auto file = std::filesystem::path(HF_BINARY_DIR) / "screenshots" /
                ("light_budget_" + test + "_" + std::to_string(level) + ".png");
    std::filesystem::create_directories(file.parent_path());
    renderer->request_screenshot(file);
    frames(1);
    std::string error;
    auto image = read_png(file, error);
    if (!image) {
      ADD_FAILURE() << error;
      return Color{};
    }
    EXPECT_TRUE(shows_something(*image, file.filename().string()));
    return image->pixel(image->width / 2, image->height / 2);
  }

  RenderSystem* renderer = nullptr;
};

TEST_F(LightBudget, TheLampNearTheObjectOutranksAFaintMoon) {
  start(kRoom);
  Color lowest = box_at_quality(0);
  Color best = box_at_quality(5);
  EXPECT_GT(lowest.r, 0.3f);       // lit by the warm lamp...
  EXPECT_GT(lowest.r, lowest.b);   // ...not only by the blue moon
  EXPECT_NEAR(lowest.r, best.r, 0.1f);
}

}  // namespace
}  // namespace hf::test

namespace hf::test {
namespace {

// A lamp leaves out the layers its culling mask does not hold: an indoor lamp never lights
// the outside of its house.
TEST_F(LightBudget, ALampLightsOnlyTheLayersOfItsMask) {
  auto lit_box = [&](const std::string& mask) {
    start(R"(
settings:
  render: {ambient: [0, 0, 0]}
objects:
  - name: Eye
    tag: MainCamera
    position: [0, 0, -4]
    components: [{type: Camera, clear: solid_color, background: [0, 0, 0, 1]}]
  - name: Lamp
    position: [0, 0.5, -2]
    components: [{type: Light, kind: point, intensity: 1.5, range: 6, culling_mask: )" + mask + R"(}]
  - name: Box
    layer: 14
    components: [{type: MeshRenderer, shape: box, material: {color: [1, 1, 1]}}]
  - name: Floor
    position: [0, -0.5, 0]
    components: [{type: MeshRenderer, shape: plane, material: {color: [0.6, 0.6, 0.6]}}]
)");
    return box_at_quality(5).r;
  };
  EXPECT_GT(lit_box("Everything"), 0.3f);
  EXPECT_LT(lit_box("{except: [14]}"), 0.02f);
}

}  // namespace
}  // namespace hf::test

namespace hf::test {
namespace {

// A surface that looks one way is not lit from behind: with one light an object, the floor of
// an upper room takes the lamp above it, not the stronger lamp of the room below.
TEST_F(LightBudget, AFloorTakesTheLampAboveItNotTheOneBelow) {
  start(R"(
settings:
  render: {ambient: [0, 0, 0]}
objects:
  - name: Eye
    tag: MainCamera
    position: [0, 4, 0]
    rotation: [90, 0, 0]
    components: [{type: Camera, clear: solid_color, background: [0, 0, 0, 1]}]
  - name: Above
    position: [0, 1.5, 0]
    components: [{type: Light, kind: point, intensity: 1, range: 6}]
  - name: Below
    position: [0, -0.3, 0]
    components: [{type: Light, kind: point, intensity: 2, range: 6}]
  - name: Floor
    components: [{type: MeshRenderer, shape: plane, material: {color: [0.8, 0.8, 0.8]}}]
)");
  EXPECT_GT(box_at_quality(0).r, 0.15f);
}

}  // namespace
}  // namespace hf::test
