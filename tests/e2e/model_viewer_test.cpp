// The extras' model viewer played with the mouse: dragging off the controls turns the view and
// the light, dragging a slider moves only the slider, the wheel brings the camera closer by
// degrees, and the resets put everything back.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/gui/ui_rect.h"
#include "engine/gui/ui_slider.h"
#include "engine/render/light.h"
#include "support/harness.h"
#include "world/camera_rig.h"

namespace {

struct Viewer : ::testing::Test {
  void SetUp() override {
    game.prefs().set_int("LengSett", 1);
    game.prefs().set_int("NewLeng", 2);
    game.start("Lite");
    game.run(0.5);
  }
  // The middle of a widget, in the input's pixels (from the bottom left).
  hf::Vec2 centre_of(const std::string& path) {
    hf::Rect r = hf::screen_rect_of(*game.find(path));
    return {r.x + r.width / 2, static_cast<float>(game.input().screen_height()) - (r.y + r.height / 2)};
  }
  // Brings the pointer to `from`, presses `button` there, drags 60 px right over a few frames
  // and lets go.
  void drag(hf::Vec2 from, int button) {
    game.script(fmt::format("0 pointer_move {0} {1}\n0.05 pointer_down {0} {1} {2}\n0.1 pointer_move {3} {1}\n"
                            "0.15 pointer_move {4} {1}\n0.2 pointer_up {4} {1} {2}",
                            from.x, from.y, button, from.x + 30, from.x + 60));
    game.run(0.35);
  }
  void press(const std::string& path) {
    hf::Vec2 p = centre_of(path);
    game.script(fmt::format("0 pointer_down {0} {1}\n0.05 pointer_up {0} {1}", p.x, p.y));
    game.run(0.1);
  }
  hf::Quat turn(const std::string& path) { return game.find(path)->transform().rotation(); }
  hf::UISlider& slider(const std::string& name) { return *game.find("ViewerUI/" + name)->get_component<hf::UISlider>(); }
  hf::Light& light() { return *game.find("Turntable/LightPivot/Directional1")->get_component<hf::Light>(); }

  hf::testing::Harness game;
};

float degrees_between(hf::Quat a, hf::Quat b) { return hf::angle_between(a, b); }

TEST_F(Viewer, DraggingOverASliderMovesTheSliderAndNotTheView) {
  hf::Quat view = turn("Turntable/Pivot"), lamp = turn("Turntable/LightPivot");
  float before = slider("Red").value();
  drag(centre_of("ViewerUI/Red") - hf::Vec2(100, 0), 0);
  EXPECT_LT(slider("Red").value(), before);
  EXPECT_NEAR(light().color.r, slider("Red").value(), 1e-5);
  EXPECT_LT(degrees_between(turn("Turntable/Pivot"), view), 0.01f);
  drag(centre_of("ViewerUI/Green") - hf::Vec2(100, 0), 2);  // the middle button over a slider
  EXPECT_LT(degrees_between(turn("Turntable/LightPivot"), lamp), 0.01f);
}

TEST_F(Viewer, DraggingOffTheControlsTurnsTheViewWithTheLeftButtonAndTheLightWithTheMiddle) {
  hf::Quat view = turn("Turntable/Pivot"), lamp = turn("Turntable/LightPivot");
  hf::Vec2 open_space{900, 400};  // over the turntable's picture
  drag(open_space, 0);
  EXPECT_NEAR(degrees_between(turn("Turntable/Pivot"), view), 60 * 0.1f * 6, 1);  // rotSens 6 a unit
  EXPECT_LT(degrees_between(turn("Turntable/LightPivot"), lamp), 0.01f);
  drag(open_space, 2);
  EXPECT_NEAR(degrees_between(turn("Turntable/LightPivot"), lamp), 60 * 0.1f * 20, 1);  // rotSens 20
  press("ViewerUI/ResetView");
  EXPECT_LT(degrees_between(turn("Turntable/Pivot"), view), 0.01f);
  press("ViewerUI/ResetLight");
  EXPECT_LT(degrees_between(turn("Turntable/LightPivot"), lamp), 0.01f);
}

TEST_F(Viewer, TheWheelMovesTheTargetAtOnceAndTheCameraEasesAfterIt) {
  auto& rig = *game.find("Turntable/Pivot")->get_component<game::CameraRig>();
  hf::Vec3 start = game.find("Turntable/Pivot/ViewerCam")->transform().position();
  game.script("0 axis Mouse ScrollWheel 0.1\n0.02 axis Mouse ScrollWheel 0");
  game.run(0.05);
  hf::Vec3 target = rig.zoom_target()->transform().position();
  EXPECT_NEAR(glm::length(target - start), 0.6f, 0.01f);
  // Each frame covers 0.6 × frame time of what is left: about 1 % at 60 frames a second.
  hf::Vec3 cam = game.find("Turntable/Pivot/ViewerCam")->transform().position();
  game.frames(1);
  hf::Vec3 next = game.find("Turntable/Pivot/ViewerCam")->transform().position();
  EXPECT_NEAR(glm::length(next - cam) / glm::length(target - cam), 0.6f / 60, 0.001f);
  game.run(10);
  EXPECT_LT(glm::length(game.find("Turntable/Pivot/ViewerCam")->transform().position() - target), 0.01f);
}

TEST_F(Viewer, TheIntensitySliderReachesThreeButTheLightStopsAtTwoAndTheResetBringsItBack) {
  slider("Intensity").set_value(3);
  game.frames(1);
  EXPECT_FLOAT_EQ(light().intensity, 2);
  slider("Blue").set_value(0);
  game.frames(1);
  EXPECT_FLOAT_EQ(light().color.b, 0);
  press("ViewerUI/ResetLight");
  EXPECT_FLOAT_EQ(slider("Intensity").value(), 1.2f);
  EXPECT_FLOAT_EQ(slider("Blue").value(), 0.7f);
  EXPECT_FLOAT_EQ(light().intensity, 1.2f);
}

}  // namespace
