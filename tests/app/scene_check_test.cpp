// scene-check run over a content folder, as before a commit: it reads the project's layer table
// before the scenes and names each fault of a layer, a scene or an animator file at its line.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

std::string scene_check(const std::string& folder) {
  std::string cmd = std::string(HF_BINARY_DIR) + "/scene-check " + HF_TEST_FIXTURES + "/" + folder + " 2>&1";
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return out;
  std::array<char, 512> buf{};
  while (fgets(buf.data(), buf.size(), p)) out += buf.data();
  pclose(p);
  return out;
}

TEST(SceneCheck, NamesTheFaultsOfAnimatorFilesByLine) {
  std::string out = scene_check("anim");
  for (const char* expected : {"animators/broken.animator:6: state 'Walk': unknown clip",
                               "animators/broken.animator:8: to: unknown state 'Run'",
                               "animators/broken.animator:9: condition 'Speed > 1': unknown parameter"})
    EXPECT_NE(out.find(expected), std::string::npos) << expected << "\nin:\n" << out;
  EXPECT_EQ(out.find("steps.animator"), std::string::npos) << out;  // the sound ones pass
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
