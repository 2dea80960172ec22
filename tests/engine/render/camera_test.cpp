// Cameras: which draw and in what order, the main camera, and screen-point rays.
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "render_fixture.h"

namespace hf::test {
namespace {

// Loads small scenes from text and checks three kinds of camera answer: the draw order, the main
// camera, and the conversions between screen points and world rays. The first two tests change
// depth, enabled or active state on live objects and ask again, so the static lookups have to
// reflect the scene as it is now rather than as it was loaded. The ray test needs no picture, only
// numbers.
class Cameras : public RenderTest {
 protected:
  void SetUp() override { add_systems(); }
};

std::vector<std::string> names(const std::vector<Camera*>& cameras) {
  std::vector<std::string> out;
  for (Camera* c : cameras) out.push_back(c->name());
  return out;
}

TEST_F(Cameras, EnabledCamerasDrawLowestDepthFirstTiesInSceneOrder) {
  start(R"(
objects:
  - {name: Hud, components: [{type: Camera, depth: 5}]}
  - {name: Player, components: [{type: Camera, depth: -1}]}
  - {name: Intro, components: [{type: Camera, depth: 5}]}
  - {name: Off, components: [{type: Camera, depth: 0, enabled: false}]}
  - {name: Hidden, active: false, components: [{type: Camera, depth: 0}]}
)");
  // Hud and Intro tie at depth 5, so scene order puts Hud first. Off is left out by its own
  // enabled flag, Hidden by its inactive object.
  EXPECT_EQ(names(Camera::all_in_depth_order()), (std::vector<std::string>{"Player", "Hud", "Intro"}));
  comp<Camera>("Intro").depth = -2;
  obj("Hidden").set_active(true);
  EXPECT_EQ(names(Camera::all_in_depth_order()), (std::vector<std::string>{"Intro", "Player", "Hidden", "Hud"}));
}

TEST_F(Cameras, TheMainCameraIsTheFirstEnabledOneTaggedMainCamera) {
  start(R"(
objects:
  - {name: Menu, components: [{type: Camera}]}
  - {name: Cutscene, tag: MainCamera, components: [{type: Camera, enabled: false}]}
  - {name: Player, tag: MainCamera, components: [{type: Camera}]}
)");
  ASSERT_NE(Camera::main(), nullptr);
  EXPECT_EQ(Camera::main()->name(), "Player");
  comp<Camera>("Cutscene").set_enabled(true);
  EXPECT_EQ(Camera::main()->name(), "Cutscene");
  comp<Camera>("Cutscene").set_enabled(false);
  comp<Camera>("Player").set_enabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(Cameras, ScreenPointsAndRaysAgreeInsideTheViewport) {
  // The right half of the screen, turned to look right (+X).
  start(R"(
objects:
  - name: Eye
    position: [1, 2, 3]
    rotation: [0, 90, 0]
    components: [{type: Camera, viewport: [0.5, 0, 0.5, 1], field_of_view: 50}]
)");
  Camera& cam = comp<Camera>("Eye");
  // The viewport is in fractions of the 1280x720 screen: x = 0.5 * 1280 = 640 and width = 0.5 *
  // 1280 = 640.
  EXPECT_EQ(cam.pixel_rect(), (Rect{640, 0, 640, 720}));
  // The middle of that rectangle is 640 + 640 / 2 = 960 across and 720 / 2 = 360 up, so this ray
  // must run along the view direction.
  Ray centre = cam.screen_point_to_ray({960, 360});
  EXPECT_NEAR(glm::distance(centre.direction, Vec3(1, 0, 0)), 0, 1e-4f);
  // Rays start on the near plane, not at the eye, hence the eye's x of 1 plus near_clip.
  EXPECT_NEAR(centre.origin.x, 1 + cam.near_clip, 1e-3f);

  for (Vec2 p : {Vec2{700, 40}, Vec2{1200, 700}, Vec2{960, 100}}) {
    Ray r = cam.screen_point_to_ray(p);
    // Every point of a ray projects back to its pixel, so the distance 7 is arbitrary.
    Vec3 seen = cam.world_to_screen_point(r.at(7));
    EXPECT_NEAR(seen.x, p.x, 0.05f);
    EXPECT_NEAR(seen.y, p.y, 0.05f);
  }
  // Up on the screen is up in the world; the left of the view is the camera's -X (world +Z).
  EXPECT_GT(cam.screen_point_to_ray({960, 700}).direction.y, 0);
  EXPECT_GT(cam.screen_point_to_ray({650, 360}).direction.z, 0);
  EXPECT_LT(cam.world_to_screen_point({-5, 2, 3}).z, 0);  // behind it
}

}  // namespace
}  // namespace hf::test
