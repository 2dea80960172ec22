// scene-check reads the project's layer table before the scenes, and names a layer the table
// does not hold, or a broken table, at its line.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

std::string scene_check(const std::string& content) {
  std::string cmd = std::string(HF_BINARY_DIR) + "/scene-check " + HF_TEST_FIXTURES + "/" + content + " 2>&1";
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return out;
  std::array<char, 512> buf{};
  while (fgets(buf.data(), buf.size(), p)) out += buf.data();
  pclose(p);
  return out;
}

TEST(SceneCheck, NamesAnUnknownLayerAtItsLineAndKnowsTheTablesNames) {
  std::string out = scene_check("layers");
  EXPECT_NE(out.find("scenes/rooms.scene:8: Ghost: unknown layer 'Phantoms'"), std::string::npos) << out;
  EXPECT_EQ(out.find("PlayerBody"), std::string::npos) << out;
  EXPECT_EQ(out.find("rooms.scene:4"), std::string::npos) << out;
}

TEST(SceneCheck, NamesABrokenLayerTableAtItsLine) {
  std::string out = scene_check("broken_layers");
  EXPECT_NE(out.find("broken_layers/layers.yaml:3: layer 10 is named twice (first at line 2)"), std::string::npos)
      << out;
}

}  // namespace
