// The caption table as scene-check reads it: every captioned kind of sound needs an entry,
// and an entry needs both languages; faults name the file and the line.
#include <gtest/gtest.h>

#include <fstream>

#include "settings/caption_table.h"
#include "support/temp_folder.h"

namespace {

TEST(CaptionTable, NamesTheSoundsWithoutACaptionAndEntriesMissingALanguage) {
  hf::test::TempFolder content;
  std::filesystem::create_directories(content / "sounds");
  for (const char* sound : {"door_slam", "monster_growl", "menu_click_1", "scream"})
    std::ofstream(content / "sounds" / (std::string(sound) + ".wav")) << "";
  std::ofstream(content / "captions.yaml") << "door_slam: {ru: \"[хлопает дверь]\", en: \"[a door slams]\"}\n"
                                               "scream: {ru: \"[крик]\"}\n";
  std::vector<std::string> faults = game::check_captions(content.path());
  std::string table = (content / "captions.yaml").string();
  EXPECT_EQ(faults, (std::vector<std::string>{
                        table + ":2: the caption of 'scream' needs a text under 'en'",
                        table + ": the sound 'monster_growl' has no caption",
                        table + ": the sound 'scream' has no caption",
                    }));
  std::vector<std::string> errors;
  auto loaded = game::CaptionTable::load(content.path(), errors);
  ASSERT_NE(loaded.find("door_slam"), nullptr);
  EXPECT_EQ(loaded.find("door_slam")->english, "[a door slams]");
  EXPECT_EQ(loaded.find("menu_click_1"), nullptr) << "a click is no caption's business";
}

}  // namespace
