// Look sensitivity: the stored preset reaches the player's look control and lights its button.
#include <fmt/format.h>

#include <utility>

#include "engine/core/messages.h"
#include "engine/fps/look_sensitivity.h"
#include "settings_fixture.h"

namespace {

// Stands in for the first-person package's touch-look control. It can be primed to change
// "Sen" the moment it is first set, which shows whether the reader tests the key again.
struct ProbeLook : hf::Component, hf::LookSensitivity {
  float horizontal = -1, vertical = -1;
  std::vector<std::pair<float, float>> sets;
  int rewrite_sen_to = -1;
  float horizontal_sensitivity() const override { return horizontal; }
  float vertical_sensitivity() const override { return vertical; }
  void set_look_sensitivity(float h, float v) override {
    horizontal = h;
    vertical = v;
    sets.emplace_back(h, v);
    if (rewrite_sen_to >= 0) hf::prefs().set_int("Sen", std::exchange(rewrite_sen_to, -1));
  }
};
HF_COMPONENT(ProbeLook, "ProbeLook")

// Writes "Sen" when its object is switched on.
struct SenWriter : hf::Component {
  int value = 0;
  void on_enable() override { hf::prefs().set_int("Sen", value); }
  static void describe(hf::Describe<SenWriter>& d) { d.field("value", &SenWriter::value); }
};
HF_COMPONENT(SenWriter, "SenWriter")

const char* player_scene = R"(
objects:
  - name: Player
    children: [{name: Look, components: [{type: ProbeLook}]}]
  - name: Prefs
    components: [{type: MouseLookPref, Player: Player}]
)";

struct SensitivityCase {
  int sen;
  bool present;
  float horizontal, vertical;  // -1: the control keeps its own
};

class StoredSensitivity : public SettingsTest,
                          public ::testing::WithParamInterface<SensitivityCase> {};

TEST_P(StoredSensitivity, ReachesThePlayersLookControlWhenTheLevelStarts) {
  const SensitivityCase& c = GetParam();
  if (c.present) store.set_int("Sen", c.sen);
  start(player_scene);
  frames(1);
  auto& look = comp<ProbeLook>("Player/Look");
  EXPECT_FLOAT_EQ(look.horizontal, c.horizontal);
  EXPECT_FLOAT_EQ(look.vertical, c.vertical);
}

INSTANTIATE_TEST_SUITE_P(Presets, StoredSensitivity,
                         ::testing::Values(SensitivityCase{0, false, 0.43f, 0.33f},
                                           SensitivityCase{0, true, 0.43f, 0.33f},
                                           SensitivityCase{1, true, 0.30f, 0.25f},
                                           SensitivityCase{2, true, 0.53f, 0.40f},
                                           SensitivityCase{3, true, 0.63f, 0.43f},
                                           SensitivityCase{4, true, -1, -1},
                                           SensitivityCase{-1, true, -1, -1}));

TEST_F(SettingsTest, SensitivityTestsRunInOrderReadingTheKeyEachTime) {
  store.set_int("Sen", 1);
  start(player_scene);
  comp<ProbeLook>("Player/Look").rewrite_sen_to = 3;  // later tests see 3; earlier ones are done
  frames(1);
  auto& look = comp<ProbeLook>("Player/Look");
  EXPECT_EQ(look.sets, (std::vector<std::pair<float, float>>{{0.30f, 0.25f}, {0.63f, 0.43f}}));

  store.set_int("Sen", 2);
  start(player_scene);
  comp<ProbeLook>("Player/Look").rewrite_sen_to = 0;  // 0 was tested already: no second set
  frames(1);
  EXPECT_EQ(comp<ProbeLook>("Player/Look").sets, (std::vector<std::pair<float, float>>{{0.53f, 0.40f}}));
}

TEST_F(SettingsTest, SensitivityButtonsSetTheControlThenStoreTheChoice) {
  start(player_scene);
  frames(1);
  const std::tuple<const char*, int, float, float> ops[] = {
      {"High", 3, 0.63f, 0.43f}, {"Low", 1, 0.30f, 0.25f},
      {"Medium", 2, 0.53f, 0.40f}, {"Deff", 0, 0.43f, 0.33f}};
  for (auto& [op, sen, h, v] : ops) {
    ASSERT_TRUE(hf::send_message(obj("Prefs"), op));
    EXPECT_EQ(store.get_int("Sen"), sen) << op;
    EXPECT_FLOAT_EQ(comp<ProbeLook>("Player/Look").horizontal, h) << op;
    EXPECT_FLOAT_EQ(comp<ProbeLook>("Player/Look").vertical, v) << op;
  }
}

TEST_F(SettingsTest, HighSensitivityChosenInTheMenuReachesTheNextLevel) {
  start(R"(objects: [{name: Prefs, components: [{type: MouseLookPref}]}])");  // the menu: no player
  frames(1);
  hf::send_message(obj("Prefs"), "High");
  EXPECT_EQ(store.get_int("Sen"), 3);
  start(player_scene);
  frames(1);
  EXPECT_FLOAT_EQ(comp<ProbeLook>("Player/Look").horizontal, 0.63f);
  EXPECT_FLOAT_EQ(comp<ProbeLook>("Player/Look").vertical, 0.43f);
}

// ---- the sensitivity buttons' lit and dimmed looks ----

const char* const look_names[] = {"DefON", "DefOFF", "LowON", "LowOFF",
                                  "MediumON", "MediumOFF", "HighON", "HighOFF"};

// The eight indicator objects, ON looks authored active and OFF looks inactive; `def_on`
// replaces the DefON object's keys.
std::string vibor_scene(const std::string& def_on = "active: true") {
  std::string fields, children;
  for (std::string n : look_names) {
    fields += fmt::format(", {0}: Menu/{0}", n);
    std::string keys = n == "DefON" ? def_on : n.ends_with("OFF") ? "active: false" : "active: true";
    children += fmt::format("      - {{name: {}, {}}}\n", n, keys);
  }
  return fmt::format("objects:\n  - name: Menu\n    components: [{{type: SensivitiVibor{}}}]\n    children:\n{}",
                     fields, children);
}

class SensitivityLooks : public SettingsTest {
 protected:
  // The names of the active indicator objects, in field order.
  std::string lit() {
    std::string out;
    for (const char* n : look_names)
      if (active(std::string("Menu/") + n)) out.append(" ").append(n);
    return out.empty() ? out : out.substr(1);
  }
};

TEST_F(SensitivityLooks, OpeningTheScreenLightsTheStoredPreset) {
  const std::pair<int, const char*> cases[] = {
      {0, "DefON LowOFF MediumOFF HighOFF"}, {1, "DefOFF LowON MediumOFF HighOFF"},
      {2, "DefOFF LowOFF MediumON HighOFF"}, {3, "DefOFF LowOFF MediumOFF HighON"},
      {7, "DefON LowON MediumON HighON"},  // as authored
  };
  for (auto& [sen, want] : cases) {
    store.set_int("Sen", sen);
    start(vibor_scene());
    frames(1);
    EXPECT_EQ(lit(), want) << "Sen " << sen;
  }
}

TEST_F(SensitivityLooks, AFreshStoreLightsTheDefault) {
  start(vibor_scene());
  frames(1);
  EXPECT_EQ(lit(), "DefON LowOFF MediumOFF HighOFF");
}

TEST_F(SensitivityLooks, TestsRunInOrderReadingTheKeyEachTime) {
  // Lighting the default switches DefON on, which rewrites "Sen" to 2 before the later tests.
  store.set_int("Sen", 0);
  start(vibor_scene("active: false, components: [{type: SenWriter, value: 2}]"));
  frames(1);
  EXPECT_EQ(lit(), "DefOFF LowOFF MediumON HighOFF");
}

TEST_F(SensitivityLooks, ButtonsMoveOnlyTheHighlight) {
  store.set_int("Sen", 0);
  start(vibor_scene());
  frames(1);
  const std::pair<const char*, const char*> ops[] = {
      {"HightB", "DefOFF LowOFF MediumOFF HighON"}, {"LowB", "DefOFF LowON MediumOFF HighOFF"},
      {"MediumB", "DefOFF LowOFF MediumON HighOFF"}, {"deffaultB", "DefON LowOFF MediumOFF HighOFF"}};
  for (auto& [op, want] : ops) {
    ASSERT_TRUE(hf::send_message(obj("Menu"), op));
    EXPECT_EQ(lit(), want) << op;
  }
  EXPECT_EQ(store.get_int("Sen"), 0);
}

}  // namespace
