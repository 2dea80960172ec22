// Every lock container placed in the game's scenes gives the player back the view and the
// controls when it opens: its activate calls include its own AnimateContainer.
#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

int check_containers(const YAML::Node& objects, const std::string& file) {
  int found = 0;
  if (!objects.IsSequence()) return 0;
  for (const auto& o : objects) {
    if (!o.IsMap()) continue;
    const YAML::Node components = o["components"];
    for (const auto& c : components ? components : YAML::Node(YAML::NodeType::Sequence)) {
      if (!c.IsMap() || !c["type"] || c["type"].Scalar() != "Zmcontainer") continue;
      ++found;
      bool animates = false;
      if (const YAML::Node calls = c["activateFunctions"])
        for (const auto& call : calls)
          animates |= call["functionName"] && call["functionName"].Scalar() == "AnimateContainer";
      EXPECT_TRUE(animates) << file << ": " << o["name"].Scalar() << " does not call AnimateContainer";
    }
    if (const YAML::Node children = o["children"]) found += check_containers(children, file);
  }
  return found;
}

TEST(SceneContainers, EveryContainerAnimatesItselfWhenItOpens) {
  int found = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(HUSHFALL_CONTENT_DIR) + "/scenes")) {
    if (entry.path().extension() != ".scene") continue;
    YAML::Node scene = YAML::LoadFile(entry.path().string());
    if (const YAML::Node objects = scene["objects"]) found += check_containers(objects, entry.path().filename().string());
  }
  EXPECT_GE(found, 8);  // the bench's five and the three levels'
}

}  // namespace
