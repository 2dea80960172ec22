/*
 * Reads GUI skins from YAML, both directly from text and as an asset from disk, and checks the
 * values and the error messages. GuiSkin::parse returns null on a mistake and puts the reason in
 * the error string. The asset test goes through the shared Assets instance, so it has to put the
 * root back for whatever runs next.
 */
#include <gtest/gtest.h>

#include "engine/core/assets.h"
#include "engine/gui/gui_skin.h"

namespace hf {
namespace {

TEST(GuiSkin, AFileOverridesTheDefaultsItNames) {
  std::string error;
  auto skin = GuiSkin::parse(R"(
label: {fontSize: 18, textColor: [1, 1, 0]}
styles:
  Caption: {alignment: MiddleCenter, bold: true}
)", "skins/puzzle.guiskin", error);
  ASSERT_TRUE(skin) << error;
  EXPECT_EQ(skin->label.font_size, 18);
  // The file gives three channels; alpha is filled in as 1.
  EXPECT_EQ(skin->label.text_color, (Color{1, 1, 0, 1}));
  EXPECT_TRUE(skin->label.word_wrap);  // left as it was
  EXPECT_EQ(skin->button.alignment, GuiSkin::default_skin().button.alignment);
  ASSERT_NE(skin->find("Caption"), nullptr);
  EXPECT_EQ(skin->find("Caption")->alignment, Alignment::middle_center);
  // A named style starts from the GuiStyle defaults and does not inherit the label's 18 set above.
  EXPECT_EQ(skin->find("Caption")->font_size, GuiStyle::kDefaultFontSize);
  EXPECT_EQ(skin->find("Title"), nullptr);
}

TEST(GuiSkin, SkinsAreAssetsByTheirContentPath) {
  Assets& assets = Assets::instance();
  auto old_root = assets.root();
  assets.set_root(std::string(HF_TEST_FIXTURES) + "/gui");
  std::string error;
  auto skin = assets.load<GuiSkin>("skins/puzzle.guiskin", &error);
  // Restored before the assertion, since a failing ASSERT_TRUE returns from the test at once and
  // would leave the fixture root in place.
  assets.set_root(old_root);
  ASSERT_TRUE(skin) << error;
  EXPECT_EQ(skin->label.font_size, 22);
  EXPECT_TRUE(skin->find("Caption")->bold);
}

TEST(GuiSkin, MistakesNameTheFileLineAndKey) {
  struct Case {
    const char* yaml;
    const char* error;
  };
  const std::vector<Case> cases = {
      {"label: {fontSize: big}", "skins/s.guiskin:1: label: expected a whole number, got 'big'"},
      {"box: {}\nbutton: {colour: [1, 0, 0]}", "skins/s.guiskin:2: button: unknown field 'colour'"},
      {"styles:\n  Title: {alignment: Top}", "skins/s.guiskin:2: styles.Title: unknown value 'Top'"},
      {"lable: {}", "skins/s.guiskin:1: unknown key 'lable'"},
      {"label: [1, 2", "skins/s.guiskin:1:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.yaml);
    std::string error;
    EXPECT_EQ(GuiSkin::parse(c.yaml, "skins/s.guiskin", error), nullptr);
    // A substring match, so a case may give just the start of a message: the unclosed list fixes
    // only the file and line.
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace hf
