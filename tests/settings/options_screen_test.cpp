// The main menu's options screen as the player meets it: every button of both language
// variants reaches its choice, and the lamp of the choice is the only one lit in its group.
#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "engine/render/quality.h"
#include "settings_fixture.h"

namespace {

// Prefix shared by both language variants and by the lamps, which sit beside the variants and are
// not duplicated per language.
const std::string view = "CAM2/OptionsView/";

struct Press {
  const char* button;  // under the shown variant
  const char* key;
  int value;
  const char* lamp;  // under the options view
};

// The order matters. High is the last graphics press, which the final quality check relies on.
// SensitivityDeff follows Medium, so its 0 replaces a 2 and can't pass for an unwritten key.
// HorrorOn comes back after HorrorOff to show that a choice can be made again in the same visit.
const Press presses[] = {
    {"Low", "seting", 4, "Looks/LOWON"},
    {"UltraPC", "seting", 5, "Looks/ULTRAPCON"},
    {"Medium", "seting", 3, "Looks/MediumON"},
    {"Ultra", "seting", 1, "Looks/ULTRAON"},
    {"High", "seting", 2, "Looks/HIGHON"},
    {"SensitivityHigh", "Sen", 3, "SenseLooks/HighON"},
    {"SensitivityLow", "Sen", 1, "SenseLooks/LowON"},
    {"SensitivityMedium", "Sen", 2, "SenseLooks/MediumON"},
    {"SensitivityDeff", "Sen", 0, "SenseLooks/DefON"},
    {"HorrorOn", "CameraHoror", 1, "Looks/HorrorOnLamp"},
    {"HorrorOff", "CameraHoror", 0, "Looks/HorrorOffLamp"},
    {"HorrorOn", "CameraHoror", 1, "Looks/HorrorOnLamp"},
};

// Exactly one lamp in a group may be lit after a press on one of its buttons.
const std::vector<std::vector<std::string>> lamp_groups = {
    {"Looks/LOWON", "Looks/MediumON", "Looks/HIGHON", "Looks/ULTRAON", "Looks/ULTRAPCON"},
    {"SenseLooks/DefON", "SenseLooks/LowON", "SenseLooks/MediumON", "SenseLooks/HighON"},
    {"Looks/HorrorOnLamp", "Looks/HorrorOffLamp"},
};

class OptionsScreen : public SettingsTest, public ::testing::WithParamInterface<int> {
 protected:
  // The main menu in the language `leng` (1 or 2), turned to the options view.
  void open(int leng) {
    // The language is stored before the menu loads, because it decides which variant of the
    // Options button is there to click.
    store.set_int("NewLeng", leng);
    store.set_int("LengSett", 1);
    harness.start("MainMenu");
    harness.frames(2);
    harness.click(leng == 1 ? "CAM1/Menu/Options/RU" : "CAM1/Menu/Options/ENG");
    // Outlasts the switch between views, which happens behind the dark about one second after the
    // click.
    harness.run(1.1);
    ASSERT_TRUE(obj("CAM2").active_in_hierarchy());
  }
  // Looks at the whole chain of parents: an object that is active itself but lies in a hidden
  // variant or view doesn't count as shown.
  bool shown(const std::string& path) { return obj(path).active_in_hierarchy(); }
};

// Runs all presses in one visit without reloading, so each lamp check also proves that the
// previous choice in that group went dark.
TEST_P(OptionsScreen, EveryButtonStoresItsChoiceAndLightsItsLamp) {
  int leng = GetParam();
  open(leng);
  std::string variant = leng == 1 ? "RUS/" : "ENG/";
  EXPECT_TRUE(shown(view + variant + "Title"));
  EXPECT_FALSE(shown(view + (leng == 1 ? "ENG/" : "RUS/") + "Title"));
  for (const Press& p : presses) {
    harness.click(view + variant + p.button);
    harness.frames(2);
    EXPECT_EQ(store.get_int(p.key), p.value) << p.button;
    for (const auto& group : lamp_groups) {
      bool in_group = std::find(group.begin(), group.end(), p.lamp) != group.end();
      // The other groups are skipped, as this press has no say over their lamps.
      if (!in_group) continue;
      for (const std::string& lamp : group)
        EXPECT_EQ(shown(view + lamp), lamp == p.lamp) << p.button << ": " << lamp;
    }
  }
  EXPECT_EQ(hf::Quality::level(), 3);  // the last graphics press was High
}

// Starting in Russian, the English button must store 2, show the English title, hide the Russian
// one and light the lamp inside the new variant. Starting in English, it's the reverse with 1.
TEST_P(OptionsScreen, TheOtherLanguageSwapsTheScreenBehindTheDark) {
  int leng = GetParam();
  open(leng);
  harness.click(view + (leng == 1 ? "English" : "Russian"));
  harness.run(1.1);
  int other = leng == 1 ? 2 : 1;
  EXPECT_EQ(store.get_int("NewLeng"), other);
  EXPECT_TRUE(shown(view + (other == 1 ? "RUS/Title" : "ENG/Title")));
  EXPECT_FALSE(shown(view + (other == 1 ? "ENG/Title" : "RUS/Title")));
  EXPECT_TRUE(shown(view + (other == 1 ? "RUS/RussianLamp" : "ENG/EnglishLamp")));
}

// Names the two runs by language instead of by index in the test output.
INSTANTIATE_TEST_SUITE_P(Languages, OptionsScreen, ::testing::Values(1, 2),
                         [](const auto& info) { return info.param == 1 ? "Russian" : "English"; });

// The choices are stored before loading and no preset, sensitivity or horror button is pressed, so
// the lamps must follow the keys alone: 5 lights ULTRAPCON, 2 MediumON and 1 HorrorOnLamp.
TEST_F(SettingsTest, OptionsScreenOpensOnTheStoredChoices) {
  store.set_int("NewLeng", 2);
  store.set_int("seting", 5);
  store.set_int("Sen", 2);
  store.set_int("CameraHoror", 1);
  harness.start("MainMenu");
  harness.frames(2);
  harness.click("CAM1/Menu/Options/ENG");
  harness.run(1.1);
  for (const char* lamp : {"Looks/ULTRAPCON", "SenseLooks/MediumON", "Looks/HorrorOnLamp"})
    EXPECT_TRUE(obj(view + lamp).active_in_hierarchy()) << lamp;
  for (const char* lamp : {"Looks/ULTRAON", "Looks/MediumON", "SenseLooks/DefON", "Looks/HorrorOffLamp"})
    EXPECT_FALSE(obj(view + lamp).active_in_hierarchy()) << lamp;
}

}  // namespace
