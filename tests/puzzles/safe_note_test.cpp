// The fifth note is how the player learns the flat C safe's combination: both its pages in
// Level 4 must give the numbers the safe's lock asks for, in the order it asks for them.
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/gui/ui_label.h"
#include "support/harness.h"

namespace {

TEST(SafeNote, BothPagesOfTheFifthNoteGiveTheSafesCombination) {
  std::vector<int> combination;
  for (const auto& c : YAML::LoadFile(std::string(HUSHFALL_CONTENT_DIR) + "/prefabs/safe_lock.prefab")["components"])
    if (c["type"].Scalar() == "ZmsafeLock1") combination = c["sequence"].as<std::vector<int>>();
  ASSERT_EQ(combination.size(), 3u);
  const std::string written = fmt::format("{}", fmt::join(combination, " - "));

  hf::testing::Harness game;
  game.start("Level4");
  for (const char* language : {"RU", "ENG"}) {
    hf::GameObject* page = game.find(std::string("Notebook/Panel/Page/Zametki/Note5/") + language + "/Page");
    ASSERT_NE(page, nullptr) << language;
    const std::string& text = page->get_component<hf::UILabel>()->text;
    EXPECT_NE(text.find(written), std::string::npos) << language << ": \"" << text << "\" lacks " << written;
  }
}

}  // namespace
