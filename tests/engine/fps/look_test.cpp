// Looking with the mouse and with a finger: the body turns, the view pitches within limits,
// and the options menu's two sensitivities scale both.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/fps/first_person_controller.h"
#include "engine/fps/first_person_look.h"
#include "engine/fps/look_sensitivity.h"
#include "fps_world.h"

using fps_test::FpsWorld;
using fps_test::player_scene;

namespace {
float yaw_of(FpsWorld& w, const std::string& path) { return w.obj(path).transform().euler_angles_world().y; }
float signed_degrees(float a) { return a > 180 ? a - 360 : a; }
}  // namespace

TEST(FirstPersonLook, TheMouseTurnsTheBodyAndPitchesTheViewWithinLimits) {
  FpsWorld w(player_scene());
  auto& look = w.comp<hf::FirstPersonLook>("Player");
  look.set_look_sensitivity(0.5f, 0.25f);
  w.next_frame_input([](hf::Input& in) { in.set_axis("Mouse X", 10); });  // 10 units right
  w.frames(1);
  // 10 units x 0.5 x 4 degrees a unit.
  EXPECT_NEAR(yaw_of(w, "Player"), 20, 1e-3);
  EXPECT_NEAR(yaw_of(w, "View"), 20, 1e-3);
  EXPECT_NEAR(look.pitch(), 0, 1e-4);
  // The axis holds its value until set again: it keeps turning, frame after frame.
  w.frames(1);
  EXPECT_NEAR(yaw_of(w, "Player"), 40, 1e-3);

  w.next_frame_input([](hf::Input& in) {
    in.set_axis("Mouse X", 0);
    in.set_axis("Mouse Y", -10);  // mouse pulled back: look down
  });
  w.frames(1);
  EXPECT_NEAR(look.pitch(), 10, 1e-3);
  EXPECT_NEAR(signed_degrees(w.obj("View").transform().euler_angles_world().x), 10, 1e-2);
  EXPECT_NEAR(signed_degrees(w.obj("Player").transform().euler_angles_world().x), 0, 1e-3);  // the body stays upright
  w.frames(20);
  EXPECT_NEAR(look.pitch(), 80, 1e-3);  // held at the limit
  w.next_frame_input([](hf::Input& in) { in.set_axis("Mouse Y", 1000); });
  w.frames(1);
  EXPECT_NEAR(look.pitch(), -80, 1e-3);
  // The view looks where the body faces, pitched.
  hf::Vec3 f = w.obj("View").transform().forward();
  EXPECT_NEAR(std::atan2(f.x, f.z), glm::radians(40.f), 1e-3);
  EXPECT_GT(f.y, 0.9f);
}

TEST(FirstPersonLook, AFingerDraggedOnTheRightHalfLooksAndOneOnTheLeftDoesNot) {
  FpsWorld w(player_scene());
  auto& look = w.comp<hf::FirstPersonLook>("Player");  // 0.43 and 0.33 until the menu says
  EXPECT_EQ(look.horizontal_sensitivity(), 0.43f);
  EXPECT_EQ(look.vertical_sensitivity(), 0.33f);
  w.next_frame_input([](hf::Input& in) {
    in.begin_touch(1, {1000, 300});
    in.begin_touch(2, {200, 300});
  });
  w.frames(1);
  w.next_frame_input([](hf::Input& in) {
    in.move_touch(1, {1000 + 128, 300});  // a tenth of the 1280-pixel screen
    in.move_touch(2, {200 + 400, 300 + 200});
  });
  w.frames(1);
  EXPECT_NEAR(yaw_of(w, "Player"), 0.1f * 400 * 0.43f, 1e-2);
  EXPECT_NEAR(look.pitch(), 0, 1e-4);
  // A finger that came down on the left half looks nowhere, wherever it wanders.
  w.next_frame_input([](hf::Input& in) {
    in.end_touch(1);
    in.move_touch(2, {1200, 600});
  });
  w.frames(2);
  EXPECT_NEAR(yaw_of(w, "Player"), 0.1f * 400 * 0.43f, 1e-2);
}

TEST(FirstPersonLook, TheMouseStandingInForAFingerDoesNotLookTwice) {
  FpsWorld w(player_scene());
  w.next_frame_input([](hf::Input& in) {
    in.move_pointer({1000, 300}, {0, 0});
    in.press_mouse_button(0);
  });
  w.frames(1);
  w.next_frame_input([](hf::Input& in) { in.move_pointer({1000 + 100, 300}, {100, 0}); });
  w.frames(1);
  // Only the mouse motion counts: 100 pixels x 0.1 units x 0.43 x 4.
  EXPECT_NEAR(yaw_of(w, "Player"), 100 * 0.1f * 0.43f * 4, 1e-2);
}

TEST(FirstPersonLook, TheOptionsMenuFindsTheSensitivityOnThePlayer) {
  FpsWorld w(player_scene());
  auto* control = w.obj("Player").get_component_in_children<hf::LookSensitivity>(true);
  ASSERT_NE(control, nullptr);
  control->set_look_sensitivity(0.63f, 0.43f);
  EXPECT_EQ(w.comp<hf::FirstPersonLook>("Player").horizontal, 0.63f);
  EXPECT_EQ(w.comp<hf::FirstPersonLook>("Player").vertical, 0.43f);
}

TEST(PlayerFreeze, FreezingStopsWalkingAndLookingUntilAnUnfreezeObjectComesOn) {
  FpsWorld w(player_scene(R"(
  - {name: Freez, active: false, components: [{type: FreezePlayer}]}
  - {name: UnFreez, active: false, components: [{type: UnfreezePlayer, player: Player}]}
)"));
  w.hold('w');
  w.run(0.5);
  w.obj("Freez").set_active(true);
  EXPECT_TRUE(w.comp<hf::FirstPersonController>("Player").frozen());
  EXPECT_TRUE(w.comp<hf::FirstPersonLook>("Player").frozen());
  w.next_frame_input([](hf::Input& in) { in.set_axis("Mouse X", 5); });
  w.run(1);
  float z = w.position("Player").z;
  w.run(0.5);
  EXPECT_NEAR(w.position("Player").z, z, 1e-4);  // came to a stop, though W is still held
  EXPECT_NEAR(yaw_of(w, "Player"), 0, 1e-4);

  w.obj("UnFreez").set_active(true);
  w.frames(1);
  EXPECT_NEAR(signed_degrees(yaw_of(w, "Player")), 5 * 0.43f * 4, 1e-2);
  w.next_frame_input([](hf::Input& in) { in.set_axis("Mouse X", 0); });
  w.run(0.5);
  hf::Vec3 walked = w.position("Player") - hf::Vec3{0, 0, z};
  EXPECT_GT(glm::length(walked), 0.5f);
}

namespace {

TEST(FirstPersonLook, InvertedYLooksDownAsTheMouseIsPushedAway) {
  for (bool inverted : {false, true}) {
    FpsWorld w(player_scene());
    auto& look = w.comp<hf::FirstPersonLook>("Player");
    look.set_look_sensitivity(0.5f, 0.25f);
    look.invert_y = inverted;
    w.next_frame_input([](hf::Input& in) { in.set_axis("Mouse Y", 10); });  // pushed away
    w.frames(1);
    EXPECT_NEAR(look.pitch(), inverted ? 10 : -10, 1e-3) << inverted;
  }
}

}  // namespace
