// The preset menu's indicators: lit for the stored or chosen preset, dimmed for the others.
#include <fmt/format.h>

#include <map>

#include "engine/audio/audio_source.h"
#include "engine/core/messages.h"
#include "settings/graphics_preset_button.h"
#include "settings_fixture.h"

namespace {

// Each name serves both as a component field and as the child object wired to it. The "HIGHONOFF"
// spelling matters: it ends in OFF, so the suffix test in lit_look() counts it among the dimmed
// indicators.
const char* const indicator_names[] = {"LOWON",  "MediumON",  "HIGHON",    "ULTRAON",  "ULTRAPCON",
                                       "LOWOFF", "MediumOFF", "HIGHONOFF", "ULTRAOFF", "ULTRAPCOFF"};

// A menu object carrying `type` wired to ten indicator children, all active as authored.
std::string menu_scene(const std::string& type) {
  // Builds two pieces of YAML in one pass: the field list that points at Menu/<name>, and the
  // children with those names. The children carry no active flag, so they start active.
  std::string fields, children;
  for (const char* n : indicator_names) {
    fields += fmt::format(", {0}: Menu/{0}", n);
    children += fmt::format("      - {{name: {}}}\n", n);
  }
  // Doubled braces come out of fmt as single literal ones, which the inline YAML maps need.
  return fmt::format("objects:\n  - name: Menu\n    components: [{{type: {}{}}}]\n    children:\n{}",
                     type, fields, children);
}

// The objects lit when `lit` is shown: its own ON object and the four other OFF objects.
std::map<std::string, bool> lit_look(const std::string& on, const std::string& off) {
  // With LOWON and LOWOFF the result is true for LOWON, MediumOFF, HIGHONOFF, ULTRAOFF and
  // ULTRAPCOFF, and false for the other five. Every indicator gets an entry, so one wrongly left
  // lit is caught as well as one left dark.
  std::map<std::string, bool> want;
  for (const char* n : indicator_names) {
    std::string s = n;
    bool is_on = s.ends_with("ON");
    want[s] = is_on ? s == on : s != off;
  }
  return want;
}

// Both object names are spelled out because the OFF name can't be derived by one rule: HIGHON
// pairs with HIGHONOFF, but LOWON with LOWOFF.
struct StoredCase {
  int seting;
  const char* on;
  const char* off;
};

class StoredPreset : public SettingsTest,
                     public ::testing::WithParamInterface<std::tuple<const char*, StoredCase>> {
 protected:
  void expect_look(const std::map<std::string, bool>& want) {
    for (auto& [name, lit] : want) EXPECT_EQ(active("Menu/" + name), lit) << name;
  }
};

// The preset is stored before the scene is built and the look is read after one frame, so nothing
// but opening the menu can have set the indicators.
TEST_P(StoredPreset, OpeningTheMenuLightsTheStoredPreset) {
  auto [type, c] = GetParam();
  store.set_int("seting", c.seting);
  start(menu_scene(type));
  frames(1);
  expect_look(lit_look(c.on, c.off));
}

// Combine crosses both component types with the five presets, so ten tests hold the two menus to
// the same table.
INSTANTIATE_TEST_SUITE_P(
    Presets, StoredPreset,
    ::testing::Combine(::testing::Values("QallitySet", "SettingsGlobal"),
                       ::testing::Values(StoredCase{1, "ULTRAON", "ULTRAOFF"},
                                         StoredCase{2, "HIGHON", "HIGHONOFF"},
                                         StoredCase{3, "MediumON", "MediumOFF"},
                                         StoredCase{4, "LOWON", "LOWOFF"},
                                         StoredCase{5, "ULTRAPCON", "ULTRAPCOFF"})));

class UnknownSeting : public SettingsTest,
                      public ::testing::WithParamInterface<std::tuple<const char*, int>> {};

// All ten indicators stay lit here, ON and OFF alike, because an unmatched value must not dim
// anything. The second frame would show a late change.
TEST_P(UnknownSeting, LeavesTheIndicatorsAsAuthored) {
  auto [type, seting] = GetParam();
  if (seting != 0) store.set_int("seting", seting);  // 0: a fresh store
  start(menu_scene(type));
  frames(2);
  for (const char* n : indicator_names) EXPECT_TRUE(active(std::string("Menu/") + n)) << n;
}

INSTANTIATE_TEST_SUITE_P(Values, UnknownSeting,
                         ::testing::Combine(::testing::Values("QallitySet", "SettingsGlobal"),
                                            ::testing::Values(0, 6, -1)));

// Starting from LOW, each operation picks a preset other than the one lit, so every step has to
// move the highlight. The last one comes back to LOW.
TEST_F(SettingsTest, SettingsGlobalOperationsMoveOnlyTheHighlight) {
  store.set_int("seting", 4);
  start(menu_scene("SettingsGlobal"));
  frames(1);
  // The first string is the message name sent to the object and must match the handler's spelling
  // exactly, "HIGTHS" included.
  const std::pair<const char*, StoredCase> ops[] = {
      {"ULTRAPC", {5, "ULTRAPCON", "ULTRAPCOFF"}}, {"HIGTHS", {2, "HIGHON", "HIGHONOFF"}},
      {"MEDIUM", {3, "MediumON", "MediumOFF"}},    {"ULTRA", {1, "ULTRAON", "ULTRAOFF"}},
      {"LOW", {4, "LOWON", "LOWOFF"}},
  };
  for (auto& [op, c] : ops) {
    ASSERT_TRUE(hf::send_message(obj("Menu"), op));
    for (auto& [name, lit] : lit_look(c.on, c.off)) EXPECT_EQ(active("Menu/" + name), lit) << op << ": " << name;
    EXPECT_EQ(store.get_int("seting"), 4);  // the key is the preset buttons' business
  }
}


// ---- the preset buttons ----

struct ButtonCase {
  // Also the component type that menu_scene() puts on the Menu object.
  const char* button;
  int seting;
  // Not the same scale as the stored preset: Low stores 4 but sets level 0, and Ultra stores 1 but
  // sets level 4.
  int quality_level;
  const char* on;
  const char* off;
};

class PresetButton : public SettingsTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(PresetButton, ClickSetsTheQualityStoresThePresetAndLightsIt) {
  const ButtonCase& c = GetParam();
  hf::Quality::set_level(1);  // never chosen by a preset
  start(menu_scene(c.button));
  frames(1);
  // The concrete button is found through its base class, so one test body serves all five types.
  // No frame runs after the press, so the level, the key and the indicators must all change within
  // the call.
  obj("Menu").get_component<game::GraphicsPresetButton>()->on_pointer_down();
  EXPECT_EQ(hf::Quality::level(), c.quality_level);
  EXPECT_EQ(store.get_int("seting"), c.seting);
  for (auto& [name, lit] : lit_look(c.on, c.off)) EXPECT_EQ(active("Menu/" + name), lit) << name;
}

INSTANTIATE_TEST_SUITE_P(Presets, PresetButton,
                         ::testing::Values(ButtonCase{"Low", 4, 0, "LOWON", "LOWOFF"},
                                           ButtonCase{"Medium", 3, 2, "MediumON", "MediumOFF"},
                                           ButtonCase{"High", 2, 3, "HIGHON", "HIGHONOFF"},
                                           ButtonCase{"Ultra", 1, 4, "ULTRAON", "ULTRAOFF"},
                                           ButtonCase{"UltraPC", 5, 5, "ULTRAPCON", "ULTRAPCOFF"}));

// The button's Sound field points at its own object, where the AudioSource sits. The source is
// authored without a clip, so the path checked below must come from touchSound.
TEST_F(SettingsTest, PresetButtonPlaysItsClickOnItsSource) {
  start(R"(
objects:
  - name: Low
    components:
      - {type: AudioSource, play_on_awake: false}
      - {type: Low, touchSound: sounds/menu_click_1.wav, Sound: Low}
)");
  frames(1);
  auto& source = comp<hf::AudioSource>("Low");
  comp<game::GraphicsPresetButton>("Low").on_pointer_down();
  EXPECT_EQ(source.clip.path, "sounds/menu_click_1.wav");
  EXPECT_TRUE(source.is_playing());
  frames(1);
  EXPECT_TRUE(source.is_playing());
}

// Preset 1 shows the Ultra group when the level is created. The press on Low then stores another
// preset, but the group must still be active a frame later: GlobalSettingsG doesn't follow the key
// while the level runs.
TEST_F(SettingsTest, ChoosingAPresetLeavesTheCurrentLevelsDetailsUntilTheNextLevel) {
  store.set_int("seting", 1);
  start(R"(
objects:
  - name: Settings
    components: [{type: GlobalSettingsG, Ultra: Settings/Ultra}]
    children: [{name: Ultra}]
  - name: LowButton
    components: [{type: Low}]
)");
  frames(1);
  comp<game::GraphicsPresetButton>("LowButton").on_pointer_down();
  frames(1);
  EXPECT_TRUE(active("Settings/Ultra"));
}

}  // namespace
