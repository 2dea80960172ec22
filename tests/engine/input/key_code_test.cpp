/*
 * Checks the two-way map between key codes and their names: key_from_name and key_name must undo
 * each other, except that reading ignores letter case.
 */
#include "engine/input/key_code.h"

#include <gtest/gtest.h>

namespace hf {
namespace {

TEST(KeyCode, NamesTheKeysScenesAndScriptsUse) {
  struct Case {
    const char* name;
    KeyCode code;
  } cases[] = {
      {"e", 'e'},         {"1", '1'},   {"escape", 27}, {"space", 32},         {"return", 13},
      {"f", 102},         {"g", 103},   {"tab", 9},     {"left shift", key_left_shift},
      {"menu", key_menu}, {"f1", key_f1}, {"f12", key_f1 + 11}, {"up", key_up_arrow},
      {"keypad 7", key_keypad_0 + 7}, {"\\", '\\'},
  };
  for (auto& c : cases) {
    EXPECT_EQ(key_from_name(c.name), c.code) << c.name;
    EXPECT_EQ(key_name(c.code), c.name) << c.code;
  }
  EXPECT_EQ(key_from_name("Left Shift"), key_left_shift);
  EXPECT_EQ(key_from_name("E"), 'e');
}

TEST(KeyCode, EveryNamedCodeReadsBackAndUnknownNamesAreRefused) {
  int named = 0;
  // Codes without a name give an empty string and are skipped. Two codes sharing a name would fail
  // here, as the name can read back as only one of them. The count afterwards stops an almost
  // empty table from passing.
  for (KeyCode code = key_none + 1; code < key_code_limit; ++code) {
    std::string name = key_name(code);
    if (name.empty()) continue;
    ++named;
    EXPECT_EQ(key_from_name(name), code) << name;
  }
  EXPECT_GT(named, 90);
  for (const char* bad : {"", "shift", "f13", "keypad 10", "ё", "left  shift"}) EXPECT_FALSE(key_from_name(bad)) << bad;
}

}  // namespace
}  // namespace hf
