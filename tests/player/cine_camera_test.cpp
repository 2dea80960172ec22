// The camcorder on the player prefab: raising, recording over its batteries, the display,
// the horror flicker, its keys, and scenes without it.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/messages.h"
#include "engine/gui/ui_button.h"
#include "engine/gui/ui_label.h"
#include "engine/gui/ui_sprite.h"
#include "engine/render/bloom.h"
#include "engine/render/color_correction_curves.h"
#include "engine/render/depth_of_field.h"
#include "engine/render/night_vision.h"
#include "engine/render/tv_noise.h"
#include "flow/progress_keys.h"
#include "player/cine_camera.h"
#include "support/harness.h"

namespace {

// The whole rig comes from the player prefab, so the paths used in the tests, such as
// PlayerRig/Hud/CameraButton, depend on the names inside it. The floor's top is at y = 0.
const char* kRoom = R"(
objects:
  - name: Floor
    position: [0, -0.5, 0]
    components: [{type: BoxCollider, size: [40, 1, 40]}]
  - prefab: prefabs/player.prefab
    name: PlayerRig
)";

class Camcorder : public ::testing::Test {
 public:
  hf::testing::Harness h;
  // Dereferences the instance, so it may be used only in a scene that has a camcorder; the test
  // without one asks Instance() directly.
  game::CineCamera& camera() { return *game::CineCamera::Instance(); }
  // The frame between loading and adding lets the camcorder start first. Batteries are added in
  // the order given, and an empty list adds none. Preferences that the camcorder should see must
  // be set before this call.
  void start(std::initializer_list<float> charges) {
    h.start_text(kRoom);
    h.frames(1);
    for (float e : charges) camera().AddBattery(game::Battery{e});
  }
  // The path is relative to the Hud, unlike the one shown() takes, which starts at the rig.
  std::string label(const std::string& path) {
    return h.find("PlayerRig/Hud/" + path)->get_component<hf::UILabel>()->text;
  }
  // Looks at the whole chain of parents, so an object that is active itself under an inactive
  // parent counts as not shown.
  bool shown(const std::string& path) { return h.find(path)->active_in_hierarchy(); }
  bool night_vision() {
    return h.find("PlayerRig/View/PlayerCamera1")->get_component<hf::NightVision>()->enabled();
  }
  // Calls the button's click directly, without a pointer. The same button starts and stops a
  // recording.
  void press_record() { h.find("PlayerRig/Hud/CameraButton")->get_component<hf::UIButton>()->click(); }
};

TEST(CamcorderTimer, ShowsHoursMinutesAndSecondsOfTheDay) {
  EXPECT_EQ(game::timer_text(0), "00:00:00");
  // A full battery is 200 seconds, that is 3 minutes and 20 seconds.
  EXPECT_EQ(game::timer_text(game::Battery::capacity), "00:03:20");
  // 3600 + 2 * 60 + 5.9: the fraction is cut off, not rounded up to 06.
  EXPECT_EQ(game::timer_text(3725.9), "01:02:05");
  // Twenty-five hours and a second wrap past the day to one hour and a second.
  EXPECT_EQ(game::timer_text(25 * 3600 + 1), "01:00:01");
}

TEST_F(Camcorder, RecordsFromTheButtonAfterTheRaiseAndShowsTheDisplay) {
  start({});
  EXPECT_EQ(label("RecordCaption"), "Start record");
  EXPECT_EQ(label("Camcorder/Count"), " 0");
  press_record();  // no battery: nothing starts
  h.frames(2);
  EXPECT_FALSE(camera().raising());
  camera().AddBattery({});
  press_record();
  EXPECT_TRUE(shown("PlayerRig/Hud/Camcorder/Timer"));
  EXPECT_TRUE(shown("PlayerRig/View/Hands/CamcorderUp"));
  // The button is locked while the camcorder is being raised, so a second press cannot reach it;
  // the direct call below goes round the button to check the camcorder itself.
  EXPECT_FALSE(h.find("PlayerRig/Hud/CameraButton")->get_component<hf::UIButton>()->interactable);
  camera().StartRecord();  // one raise at a time
  // The raise takes 2 s. The checks stand at 1.9 s and 2.1 s, so recording and night vision must
  // begin between them.
  h.run(1.9);
  EXPECT_FALSE(camera().recording());
  EXPECT_FALSE(night_vision());
  h.run(0.2);
  EXPECT_TRUE(camera().recording());
  EXPECT_TRUE(night_vision());
  EXPECT_TRUE(shown("PlayerRig/Hud/Viewfinder/Top"));
  // About 10.1 s have been recorded by now, which the timer shows as 10 whole seconds. The charge
  // left is 189.9 of 200, a fill of 0.9495, within the tolerance.
  h.run(10);
  EXPECT_EQ(label("Camcorder/Timer"), "00:00:10");
  float fill = h.find("PlayerRig/Hud/Camcorder/Battery")->get_component<hf::UISprite>()->fill_amount;
  EXPECT_NEAR(fill, 0.95f, 0.002f);
  press_record();
  EXPECT_FALSE(camera().recording());
  EXPECT_FALSE(night_vision());
  EXPECT_FALSE(shown("PlayerRig/Hud/Camcorder/Timer"));
  EXPECT_EQ(label("RecordCaption"), "Start record");
  EXPECT_TRUE(shown("PlayerRig/View/Hands/CamcorderDown"));
  // The lowering hands are shown for about a second after the stop and then hidden.
  h.run(1.05);
  EXPECT_FALSE(shown("PlayerRig/View/Hands/CamcorderDown"));
}

TEST_F(Camcorder, SpentBatteriesAreDroppedTogetherAndTheLastOneEndsTheRecording) {
  // Zero and a negative charge both count as spent; the third battery holds half a second.
  start({0, -1, 0.5f});
  camera().StartRecord();
  // Two seconds for the raise and 0.05 s of recording: enough for the empty ones to be dropped
  // while the last still has charge.
  h.run(2.05);
  ASSERT_TRUE(camera().recording());
  EXPECT_EQ(camera().BatteryCount(), 1) << "both empty ones went in one frame";
  h.run(0.6);
  EXPECT_FALSE(camera().recording());
  EXPECT_EQ(camera().BatteryCount(), 0);
  EXPECT_FALSE(night_vision());
  // The recorded time equals the charge used, 0.5 s; the tolerance leaves room for little more
  // than one frame of 1/60 s.
  EXPECT_NEAR(camera().recorded_time(), 0.5f, 0.02f);
}

TEST_F(Camcorder, TheHorrorFlickerRunsOneCycleAtATime) {
  // Set before the scene starts, so that the camcorder finds the key when it comes up.
  h.prefs().set_int(game::key::CameraHoror, 1);
  start({});
  camera().AddBattery({});
  camera().StartRecord();
  // Stops just after the 2 s raise, while the noise is still in its first lit stretch, so that the
  // loop below sees every change.
  h.run(2.02);
  auto* noise = h.find("PlayerRig/View/PlayerCamera1")->get_component<hf::TVNoise>();
  ASSERT_TRUE(noise->enabled());
  EXPECT_TRUE(shown("PlayerRig/View/Heartbeat"));
  int changes = 0;
  bool was = true;
  for (int f = 0; f < 150; ++f) {  // 2.5 s of the table
    if (f == 20) camera().StartEffect();  // starts nothing: a cycle runs
    h.frames(1);
    if (noise->enabled() != was) ++changes, was = !was;
  }
  EXPECT_EQ(changes, 7);  // off, on, off, on, off, on, off
  // The flicker has ended on off by now, and stopping must not bring the noise back.
  camera().StopRecord();
  EXPECT_FALSE(noise->enabled());
}

TEST_F(Camcorder, SavesAndLoadsItsKeysAndClearsThem) {
  start({50, 200});
  camera().Save();
  EXPECT_EQ(h.prefs().get_int("BatteryCount"), 2);
  // The stored charge is that of the front battery, the one with 50; the other must come back at
  // 200, which is also the capacity.
  EXPECT_FLOAT_EQ(h.prefs().get_float("BatteryCharge"), 50);
  // Loads the scene without start(), so that no battery is added by hand and the two found below
  // can come from the saved keys alone.
  h.start_text(kRoom);  // the next level's camcorder
  h.frames(1);
  ASSERT_EQ(camera().BatteryCount(), 2);
  EXPECT_FLOAT_EQ(camera().batteries().front().Energy, 50);
  EXPECT_FLOAT_EQ(camera().batteries().back().Energy, 200);
  EXPECT_FLOAT_EQ(camera().recorded_time(), 0);
  camera().ClearSave();
  EXPECT_FALSE(h.prefs().has_key("BatteryCount") || h.prefs().has_key("Time"));
}

TEST_F(Camcorder, ASceneWithoutOneLeavesItsBatteryWhereItLies) {
  start({});
  ASSERT_NE(game::CineCamera::Instance(), nullptr);
  h.start_text("objects:\n  - name: Battery\n    components: [{type: BatteryHolder}]\n");
  h.frames(1);
  EXPECT_EQ(game::CineCamera::Instance(), nullptr);
  // With no camcorder to take it, the pick-up must leave the battery object in the scene.
  hf::send_message(*h.find("Battery"), "PickUp");
  h.frames(1);
  EXPECT_NE(h.find("Battery"), nullptr);
}

TEST_F(Camcorder, RecordingSetsThePresetsEffectsAndStoppingGivesThemBack) {
  struct Case {
    int seting, level;
    bool bloom_while, curves_while, depth_while;  // while recording
    bool bloom_after, curves_after, depth_after;  // once stopped
  };
  // Bloom is off while recording in presets 1 and 2 and back on afterwards. Preset 5 adds depth of
  // field, and the curves join it in level 3 but not in level 2. The last three columns are the
  // same in each row, since stopping restores what was there before.
  const Case cases[] = {
      {1, 1, false, false, false, true, false, false},
      {2, 1, false, false, false, true, false, false},
      {3, 1, true, false, false, true, false, false},  // bloom as the level left it: on
      {5, 2, true, false, true, true, false, false},
      {5, 3, true, true, true, true, false, false},
  };
  for (const Case& c : cases) {
    // Both keys are written before start(), so each round's camcorder comes up with its own preset
    // and level.
    h.prefs().set_int(game::key::seting, c.seting);
    h.prefs().set_int(game::key::Level, c.level);
    start({});
    hf::GameObject& eye = *h.find("PlayerRig/View/PlayerCamera1");
    // Switched on by hand before recording, so that restoring it can be told from leaving it off.
    eye.get_component<hf::Bloom>()->set_enabled(true);
    camera().AddBattery({});
    camera().StartRecord();
    h.run(2.05);
    std::string at = fmt::format("preset {} in level {}", c.seting, c.level);
    EXPECT_EQ(eye.get_component<hf::Bloom>()->enabled(), c.bloom_while) << at;
    EXPECT_EQ(eye.get_component<hf::ColorCorrectionCurves>()->enabled(), c.curves_while) << at;
    EXPECT_EQ(eye.get_component<hf::DepthOfField>()->enabled(), c.depth_while) << at;
    camera().StopRecord();
    // No frame runs between the stop and these checks: the effects must be given back within
    // StopRecord itself.
    EXPECT_EQ(eye.get_component<hf::Bloom>()->enabled(), c.bloom_after) << at;
    EXPECT_EQ(eye.get_component<hf::ColorCorrectionCurves>()->enabled(), c.curves_after) << at;
    EXPECT_EQ(eye.get_component<hf::DepthOfField>()->enabled(), c.depth_after) << at;
  }
}

}  // namespace
