// The handheld camera's switch and the scripted camera moods: one flicker cycle at a time,
// a blur zone that answers the player alone, the camera's presence by its key.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <utility>

#include "engine/core/engine.h"
#include "engine/core/messages.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/blur.h"
#include "engine/render/camera.h"
#include "engine/render/color_grading.h"
#include "engine/render/night_vision.h"
#include "engine/render/tv_noise.h"
#include "support/harness.h"

namespace {

// Objects without a position stand at the origin, so the zone is a 1 m cube around it. The noise,
// blur and night vision start disabled and the heart inactive, which lets the tests see them come
// on. Check starts inactive because its test must choose the moment it wakes.
const char* kScene = R"(
objects:
  - name: Camera
    components:
      - {type: Camera}
      - {type: NightVision, enabled: false}
      - {type: ColorGrading}
      - {type: TVNoise, enabled: false}
      - {type: Blur, enabled: false}
  - {name: Heart, active: false}
  - name: Flicker
    components: [{type: CameraEffect, PlayerCamera: Camera, Serdce: Heart}]
  - {name: Lamp, active: false}
  - {name: Play, active: false}
  - {name: Stop}
  - name: Switch
    components: [{type: CameraONOF, Point: Lamp, PlayerCamera: Camera, CameraPlay: Play, CameraStop: Stop}]
  - name: Zone
    layer: "Ignore Raycast"
    components:
      - {type: BoxCollider, isTrigger: true, size: [1, 1, 1]}
      - {type: TriggerEffect, PlayerCamera: Camera, Serdce: Heart}
  - {name: HandCamera, active: false}
  - {name: HandCameraLocked}
  - name: Check
    active: false
    components: [{type: CameraNotPicap, CameraNot: HandCameraLocked, CameraRender: HandCamera}]
)";

class CameraModes : public ::testing::Test {
 public:
  hf::testing::Harness h;
  void SetUp() override {
    h.start_text(kScene);
    h.frames(1);
  }
  // Reads the enabled flag of one effect on the camera. The component must be in the scene, since
  // the pointer is used without a check.
  template <class E>
  bool on() { return h.find("Camera")->get_component<E>()->enabled(); }
};

TEST_F(CameraModes, TheFlickerRunsOneCycleAndAStopInItsPauseKeepsItOff) {
  hf::send_message(*h.find("Flicker"), "StartEffect");
  int changes = 0;
  // Starts as true because the cycle begins with the noise on; if it were still off after the
  // first frame, that would count as one more change.
  bool was = true;
  for (int f = 0; f < 60 * 4; ++f) {  // four seconds: the blinks, then the pause
    // Half a second in, while the blinks are running. A second cycle started here would disturb
    // the count of changes below.
    if (f == 30) hf::send_message(*h.find("Flicker"), "StartEffect");  // a cycle runs
    h.frames(1);
    if (on<hf::TVNoise>() != was) ++changes, was = !was;
  }
  // An odd number of flips from on ends at off: off, on, off, on, off, on, off.
  EXPECT_EQ(changes, 7);
  EXPECT_FALSE(on<hf::TVNoise>());
  hf::send_message(*h.find("Flicker"), "StopEffect");  // during the five-second pause
  // The noise is already off when the stop arrives, so what counts is that it is still off four
  // seconds later and that the heart has gone with it.
  h.run(4);
  EXPECT_FALSE(on<hf::TVNoise>());
  EXPECT_FALSE(h.find("Heart")->active_self());
}

TEST_F(CameraModes, ASecondPressDuringTheSwitchRepeatsItRatherThanReversing) {
  hf::send_message(*h.find("Switch"), "CameraONOFF");
  h.run(0.5);
  hf::send_message(*h.find("Switch"), "CameraONOFF");
  // This is 1.2 s after the first press and 0.7 s after the second: the first switch has taken
  // effect, with night vision on, colour grading off and the lamp lit.
  h.run(0.7);
  EXPECT_TRUE(on<hf::NightVision>());
  EXPECT_FALSE(on<hf::ColorGrading>());
  EXPECT_TRUE(h.find("Lamp")->active_self());
  // Now 1.7 s have passed since the second press, so its switch is done too. Had it reversed the
  // first, night vision would be off here.
  h.run(1);
  EXPECT_TRUE(on<hf::NightVision>()) << "the second press switched it on again";
  EXPECT_TRUE(h.find("Play")->active_self());
  // No switch is running any more, so this press does reverse the state, and Stop is shown.
  hf::send_message(*h.find("Switch"), "CameraONOFF");
  h.run(1.6);
  EXPECT_FALSE(on<hf::NightVision>());
  EXPECT_TRUE(h.find("Stop")->active_self());
}

TEST_F(CameraModes, TheBlurZoneAnswersThePlayerAloneOnTheWayInAndOut) {
  hf::GameObject* other = &h.engine().create_object("Crate");
  // The crate starts 5 m away and spends a frame there before it moves in, so the zone sees a
  // collider enter instead of one that overlapped it from the beginning. The player below is
  // brought in the same way.
  other->transform().set_position({0, 0, 5});
  other->add_component<hf::BoxCollider>();
  // A kinematic body is not pulled down by gravity, so the crate stays exactly where the test puts
  // it.
  other->add_component<hf::Rigidbody>().set_kinematic(true);
  h.frames(1);
  other->transform().set_position({0, 0, 0});
  h.frames(3);
  EXPECT_FALSE(on<hf::Blur>());
  hf::GameObject* player = &h.engine().create_object("Body");
  // The tag is what sets this body apart from the crate; collider, body and path are the same.
  player->set_tag("Player");
  player->transform().set_position({0, 0, 5});
  player->add_component<hf::BoxCollider>();
  player->add_component<hf::Rigidbody>().set_kinematic(true);
  h.frames(1);
  player->transform().set_position({0, 0, 0});
  h.frames(3);
  EXPECT_TRUE(on<hf::Blur>());
  EXPECT_TRUE(h.find("Heart")->active_self());
  // The crate leaves while the player is still inside, so an exit that ignored whose collider it
  // was would switch the blur off too early.
  other->transform().set_position({0, 0, 5});
  h.frames(3);
  EXPECT_TRUE(on<hf::Blur>()) << "another collider leaving changes nothing";
  player->transform().set_position({0, 0, 5});
  h.frames(3);
  EXPECT_FALSE(on<hf::Blur>());
}

TEST_F(CameraModes, TheCameraCountsAsPickedUpOnlyWithItsKeyAtOne) {
  // -1 stands for a key that is not stored at all. 2 is there because the check must be for
  // exactly 1: a test for non-zero would accept it.
  for (int stored : {-1, 0, 1, 2}) {
    if (stored < 0) h.prefs().delete_key("Camera");
    else h.prefs().set_int("Camera", stored);
    // The key is set before the scene is loaded and Check is activated, so that it finds the value
    // of this round, and each round begins with both camera objects as the scene declares them.
    h.start_text(kScene);
    h.find("Check")->set_active(true);
    h.frames(2);
    EXPECT_EQ(h.find("HandCamera")->active_self(), stored == 1) << stored;
    EXPECT_EQ(h.find("HandCameraLocked")->active_self(), stored != 1) << stored;
  }
}

TEST(CameraCut, HoldsItsShotFiveOrSixSecondsAndGivesThePlayersCameraBack) {
  // Each pair holds a component type and the seconds its shot lasts; the rest of the timing is
  // common to both.
  for (auto [type, shot] : {std::pair{"Camera1", 5.0}, std::pair{"Camera1L3", 6.0}}) {
    hf::testing::Harness h;
    // fmt reads a doubled brace as one literal brace, so the YAML maps are written with {{ and }},
    // and the lone {} takes the component type.
    h.start_text(fmt::format(R"(
objects:
  - name: Eye
    components: [{{type: Camera}}]
  - {{name: Rig, active: false}}
  - {{name: Caption, active: false}}
  - {{name: Hold, active: false}}
  - {{name: LetGo, active: false}}
  - name: Cut
    components: [{{type: {}, TextHud: Caption, CameraAnim: Rig, PlayerCamera1: "Eye#Camera", Friz: Hold, AntiFriz: LetGo}}]
)", type));
    auto* eye = h.find("Eye")->get_component<hf::Camera>();
    h.run(1.05);
    EXPECT_FALSE(eye->enabled()) << type;
    EXPECT_TRUE(h.find("Rig")->active_self() && h.find("Caption")->active_self() && h.find("Hold")->active_self());
    // For Camera1 this reaches 1.05 + 5 + 0.9 = 6.95 s and for Camera1L3 7.95 s, just before the
    // player's camera is due back.
    h.run(shot + 0.9);  // the shot and the darkening after it
    EXPECT_FALSE(eye->enabled()) << type;
    // 7.15 s or 8.15 s: the return falls inside this 0.2 s step, about a second after the shot's
    // end. A change to either delay must move these checks with it.
    h.run(0.2);
    EXPECT_TRUE(eye->enabled()) << type;
    EXPECT_FALSE(h.find("Rig")->active_self());
    EXPECT_TRUE(h.find("LetGo")->active_self());
    h.run(1);
    EXPECT_FALSE(h.find("Cut")) << "it goes at its end";
  }
}

}  // namespace
