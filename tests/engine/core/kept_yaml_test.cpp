// Asset files stay parsed once read, yet an edited file is read again and a broken one keeps
// naming its fault.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/yaml_file.h"
#include "support/temp_folder.h"

namespace hf {
namespace {

void write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

TEST(KeptYaml, ASecondReadSharesTheFirstTreeWithItsLines) {
  test::TempFolder folder;
  write(folder / "a.prefab", "name: A\nspeed: 2\n");
  YAML::Node first, second;
  std::string error;
  ASSERT_TRUE(parse_kept_yaml_file(folder / "a.prefab", first, error)) << error;
  ASSERT_TRUE(parse_kept_yaml_file(folder / "a.prefab", second, error)) << error;
  EXPECT_TRUE(first.is(second));
  EXPECT_EQ(yaml_line(second["speed"]), 2);
}

TEST(KeptYaml, AnEditedFileIsReadAgain) {
  test::TempFolder folder;
  write(folder / "a.prefab", "name: A\n");
  YAML::Node doc;
  std::string error;
  ASSERT_TRUE(parse_kept_yaml_file(folder / "a.prefab", doc, error)) << error;
  write(folder / "a.prefab", "name: Changed\n");
  ASSERT_TRUE(parse_kept_yaml_file(folder / "a.prefab", doc, error)) << error;
  EXPECT_EQ(doc["name"].Scalar(), "Changed");
}

TEST(KeptYaml, ABrokenFileNamesItsFaultEachTimeUntilMended) {
  test::TempFolder folder;
  auto file = folder / "a.prefab";
  write(file, "name: A\nlist: [1, 2\n");
  YAML::Node doc;
  for (int read = 0; read < 2; ++read) {
    std::string error;
    EXPECT_FALSE(parse_kept_yaml_file(file, doc, error));
    EXPECT_NE(error.find(file.string() + ":"), std::string::npos) << error;
  }
  write(file, "name: A\nlist: [1, 2]\n");
  std::string error;
  ASSERT_TRUE(parse_kept_yaml_file(file, doc, error)) << error;
  EXPECT_EQ(doc["list"].size(), 2u);
}

// A yaml-cpp node assigned to writes the new value into the tree it was bound to: a kept tree
// handed out once must keep its values whatever is read after it, into any handle.
TEST(KeptYaml, ATreeHandedOutKeepsItsValuesThroughLaterReads) {
  test::TempFolder folder;
  write(folder / "a.prefab", "name: A\n");
  write(folder / "b.prefab", "name: B\n");
  YAML::Node held, doc;
  std::string error;
  ASSERT_TRUE(parse_kept_yaml_file(folder / "a.prefab", held, error)) << error;
  ASSERT_TRUE(parse_kept_yaml_file(folder / "a.prefab", doc, error)) << error;
  ASSERT_TRUE(parse_kept_yaml_file(folder / "b.prefab", doc, error)) << error;  // the same handle
  EXPECT_EQ(held["name"].Scalar(), "A");
  EXPECT_EQ(doc["name"].Scalar(), "B");
  write(folder / "a.prefab", "name: Edited\n");
  ASSERT_TRUE(parse_kept_yaml_file(folder / "a.prefab", doc, error)) << error;
  EXPECT_EQ(doc["name"].Scalar(), "Edited");
  EXPECT_EQ(held["name"].Scalar(), "A");
  YAML::Node again;
  ASSERT_TRUE(parse_kept_yaml_file(folder / "b.prefab", again, error)) << error;
  EXPECT_EQ(again["name"].Scalar(), "B");
}

}  // namespace
}  // namespace hf
