// scene-check run over a content folder, as before a commit.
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

}  // namespace
