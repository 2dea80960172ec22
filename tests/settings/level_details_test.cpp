// A level's graphics details for the stored preset, and the presets applied from inside a level.
#include <fmt/format.h>

#include "engine/core/messages.h"
#include "engine/render/bloom.h"
#include "engine/render/vignetting.h"
#include "settings_fixture.h"

namespace {

// The names serve as GlobalSettingsG fields and as child objects, and their order fixes the order
// of names in Look::shown.
const char* const groups[] = {"Ultra", "UltraPC", "High", "SolnceUltra", "SolnceLow"};

// A level with the settings kit: the five groups authored `authored`, the player's camera
// with both effects enabled, and vertical sync on.
std::string level_scene(bool authored = true) {
  // The children go in last, at the end of the raw string, so their indentation has to place them
  // under Settings. Doubled braces come out as single ones for the YAML.
  std::string fields, children;
  for (const char* g : groups) {
    fields += fmt::format(", {0}: Settings/{0}", g);
    children += fmt::format("      - {{name: {}, active: {}}}\n", g, authored);
  }
  return fmt::format(R"(objects:
  - name: PlayerCamera1
    components: [{{type: Camera}}, {{type: Bloom}}, {{type: Vignetting}}]
  - name: Settings
    components: [{{type: GlobalSettingsG, PlayerCamera: PlayerCamera1{}}}]
    children:
{})",
                     fields, children);
}

// Collects all that a preset changes into one value, so a single comparison also catches a group
// or effect that should have been off.
struct Look {
  std::string shown;  // the groups shown, in field order
  int frame_rate_cap;
  bool bloom, vignetting;
  bool operator==(const Look&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print both looks when a
// comparison fails.
void PrintTo(const Look& l, std::ostream* os) {
  *os << fmt::format("{{shown: '{}', cap {}, bloom {}, vignetting {}}}", l.shown, l.frame_rate_cap,
                     l.bloom, l.vignetting);
}

class LevelDetails : public SettingsTest {
 protected:
  Look look() {
    Look l{"", hf::Quality::target_frame_rate(), comp<hf::Bloom>("PlayerCamera1").enabled(),
           comp<hf::Vignetting>("PlayerCamera1").enabled()};
    for (const char* g : groups)
      if (active(std::string("Settings/") + g)) l.shown.append(" ").append(g);
    // Each name is appended with a space before it, so " High SolnceLow" loses its first character
    // to match the expected text.
    if (!l.shown.empty()) l.shown.erase(0, 1);
    return l;
  }
};

// Each preset builds on the one before: medium adds High and a cap of 60, high swaps the sun group
// and adds bloom, ultra adds Ultra, and ultra_pc adds UltraPC and vignetting.
const Look low{"SolnceLow", 30, false, false};
const Look medium{"High SolnceLow", 60, false, false};
const Look high{"High SolnceUltra", 60, true, false};
const Look ultra{"Ultra High SolnceUltra", 60, true, false};
const Look ultra_pc{"Ultra UltraPC High SolnceUltra", 60, true, true};

TEST_F(LevelDetails, TheStoredPresetShapesTheLevelAsItIsCreated) {
  const std::pair<int, Look> rows[] = {{4, low}, {3, medium}, {2, high}, {1, ultra}, {5, ultra_pc}};
  for (auto& [seting, want] : rows) {
    store.set_int("seting", seting);
    // Set back to 1 for each row, since the setting outlives the scene and the previous row left
    // it at 0.
    hf::Quality::set_vsync_count(1);
    start(level_scene());
    EXPECT_EQ(look(), want) << "seting " << seting;  // applied at creation, before any frame
    EXPECT_EQ(hf::Quality::vsync_count(), 0);
  }
}

TEST_F(LevelDetails, AnUnknownPresetLeavesTheLevelAsAuthored) {
  // 0 means the key is never written, so it must come first: the later values stay in the store.
  for (int seting : {0, 6, -2}) {
    if (seting) store.set_int("seting", seting);
    hf::Quality::set_vsync_count(1);
    hf::Quality::set_target_frame_rate(0);
    start(level_scene());
    frames(1);
    EXPECT_EQ(look(), (Look{"Ultra UltraPC High SolnceUltra SolnceLow", 0, true, true})) << seting;
    EXPECT_EQ(hf::Quality::vsync_count(), 1);
  }
}

// Each operation works on the look left by the previous one, so it must also turn things off:
// MediumGet after UltrahPCGet has to hide Ultra, UltraPC and SolnceUltra and disable both effects.
// HighGet ends with SolnceLow, unlike stored preset 2, even though UltrahGet had just shown
// SolnceUltra.
TEST_F(LevelDetails, OperationsApplyTheirRowWithoutReadingTheKey_HighUnderTheLowSun) {
  store.set_int("seting", 5);
  start(level_scene());
  const std::pair<const char*, Look> ops[] = {
      {"LowGet", low},
      {"UltrahPCGet", ultra_pc},
      {"MediumGet", medium},
      {"UltrahGet", ultra},
      {"HighGet", {"High SolnceLow", 60, true, false}},
  };
  for (auto& [op, want] : ops) {
    ASSERT_TRUE(hf::send_message(obj("Settings"), op));
    EXPECT_EQ(look(), want) << op;
    EXPECT_EQ(store.get_int("seting"), 5);
  }
}

// Only two groups are wired here, and no camera, so applying the preset must also cope with empty
// fields.
TEST_F(LevelDetails, AKitInsideAnInactiveBranchAppliesWhenTheBranchFirstOpens) {
  store.set_int("seting", 4);
  start(R"(
objects:
  - name: Room
    active: false
    children:
      - name: Settings
        components: [{type: GlobalSettingsG, High: Room/Settings/High, SolnceLow: Room/Settings/Sun}]
        children: [{name: High}, {name: Sun, active: false}]
)");
  frames(1);
  // active() reads the object's own flag, so this holds although Room is closed. The checks after
  // opening run without a frame in between: the preset applies as the branch opens.
  EXPECT_TRUE(active("Room/Settings/High"));
  obj("Room").set_active(true);
  EXPECT_FALSE(active("Room/Settings/High"));
  EXPECT_TRUE(active("Room/Settings/Sun"));
  EXPECT_EQ(hf::Quality::target_frame_rate(), 30);
}

}  // namespace
