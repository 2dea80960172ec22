// The horror-effects choice, its switch on the options screen, and the run button's lock.
#include <algorithm>

#include "settings/horror_toggle.h"
#include "settings_fixture.h"

namespace {

// Both halves start inactive, so neither writes its choice before a test shows it.
const char* toggle_scene = R"(
objects:
  - {name: On, active: false, components: [{type: ONHorrorP}]}
  - {name: Off, active: false, components: [{type: OFFHorrorP}]}
)";

// Showing On writes 1 and showing Off writes 0. The key is left at 0 before On is shown again, so
// a second write would be visible as a 1.
TEST_F(SettingsTest, EachHorrorChoiceWritesOnceWhenFirstShown) {
  start(toggle_scene);
  frames(1);
  EXPECT_FALSE(store.has_key("CameraHoror"));
  obj("On").set_active(true);
  frames(1);
  EXPECT_EQ(store.get_int("CameraHoror"), 1);
  obj("Off").set_active(true);
  frames(1);
  EXPECT_EQ(store.get_int("CameraHoror"), 0);
  // Switching the "on" half off and on again in the same scene writes nothing more.
  obj("On").set_active(false);
  obj("On").set_active(true);
  frames(2);
  EXPECT_EQ(store.get_int("CameraHoror"), 0);
}

TEST_F(SettingsTest, AHorrorChoiceWritesAgainAfterTheSceneIsLoadedAgain) {
  start(toggle_scene);
  obj("On").set_active(true);
  frames(1);
  // Overwrites the first scene's 1, so the 1 checked at the end must come from the newly built
  // component.
  store.set_int("CameraHoror", 0);
  start(toggle_scene);
  obj("On").set_active(true);
  frames(1);
  EXPECT_EQ(store.get_int("CameraHoror"), 1);
}

TEST_F(SettingsTest, RunButtonShowsOnlyOnceRunningIsUnlocked) {
  const char* scene = R"(
objects:
  - name: Hud
    components: [{type: RUNONOFF, RUNON: Hud/Run, RUNOFF: Hud/Locked}]
    children: [{name: Run}, {name: Locked}]
)";
  // The columns are: key written, its value, run button shown. The row without a key has to come
  // first because the store keeps its values from one start to the next. Only exactly 1 unlocks; 2
  // counts as locked.
  const std::tuple<bool, int, bool> cases[] = {
      {false, 0, false}, {true, 1, true}, {true, 0, false}, {true, 2, false}};
  for (auto& [present, run, shown] : cases) {
    if (present) store.set_int("RUN", run);
    start(scene);
    frames(1);
    EXPECT_EQ(active("Hud/Run"), shown) << "RUN " << run;
    EXPECT_EQ(active("Hud/Locked"), !shown) << "RUN " << run;
  }
}

// Both lamps are authored active, so opening the screen must turn one off. The two choice objects
// start inactive, which is what keeps opening from storing anything.
const char* switch_scene = R"(
objects:
  - name: Switch
    components: [{type: HorrorToggle, OnLamp: Switch/OnLamp, OffLamp: Switch/OffLamp,
                  OnChoice: Switch/On, OffChoice: Switch/Off}]
    children:
      - {name: OnLamp}
      - {name: OffLamp}
      - {name: On, active: false, components: [{type: ONHorrorP}]}
      - {name: Off, active: false, components: [{type: OFFHorrorP}]}
)";

TEST_F(SettingsTest, HorrorSwitchLightsTheStoredChoiceWhenTheScreenOpens) {
  // -1 stands for a key never written, and must come first since later rows leave the key in the
  // store. It reads back as 0, hence the max() below.
  const std::pair<int, bool> cases[] = {{-1, false}, {1, true}, {0, false}, {2, false}};
  for (auto& [stored, lit] : cases) {
    if (stored >= 0) store.set_int("CameraHoror", stored);
    start(switch_scene);
    frames(1);
    EXPECT_EQ(active("Switch/OnLamp"), lit) << stored;
    EXPECT_EQ(active("Switch/OffLamp"), !lit) << stored;
    EXPECT_EQ(store.get_int("CameraHoror"), std::max(stored, 0));  // opening stores nothing
  }
}

// The ONHorrorP and OFFHorrorP halves write once per scene when shown, yet the switch has to store
// every press. The sequence therefore returns to each choice and also repeats On twice in a row.
TEST_F(SettingsTest, HorrorSwitchStoresEveryPressInOneVisit) {
  start(switch_scene);
  frames(1);
  auto& toggle = comp<game::HorrorToggle>("Switch");
  for (bool on : {true, false, true, true, false}) {
    if (on) toggle.On();
    else toggle.Off();
    frames(1);
    EXPECT_EQ(store.get_int("CameraHoror"), on ? 1 : 0);
    EXPECT_EQ(active("Switch/OnLamp"), on);
    EXPECT_EQ(active("Switch/OffLamp"), !on);
  }
  // Two presses in one frame: the later one is stored.
  toggle.On();
  toggle.Off();
  // The second frame gives the earlier press a chance to be stored late, which would leave 1 in
  // the key.
  frames(2);
  EXPECT_EQ(store.get_int("CameraHoror"), 0);
}

}  // namespace
