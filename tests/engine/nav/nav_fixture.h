#pragma once
// A scene written in the test with the navigation system over its own content and cache
// folders, so bakes and cached meshes of one test never meet another's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/navigation_system.h"
#include "support/scene_text.h"
#include "support/temp_folder.h"

// A 20 x 20 m floor whose top is at y = 0, centred on the origin.
inline const std::string kNavFloor = R"(
  - name: Floor
    position: [0, -0.5, 0]
    components: [{type: BoxCollider, size: [20, 1, 20]}]
)";

class NavTest : public hf::test::SceneTest {
 protected:
  NavTest() {
    setenv("XDG_CACHE_HOME", (folder / "cache").c_str(), 1);
    engine.set_scene_index({{"test"}});  // as if the build baked it
    nav = static_cast<hf::NavigationSystem*>(
        &engine.add_system(std::make_unique<hf::NavigationSystem>(folder / "content")));
  }
  void start_objects(const std::string& objects, const std::string& settings = "") {
    start(settings + "objects:\n" + objects);
  }
  hf::NavMeshAgent& agent(const std::string& path) { return comp<hf::NavMeshAgent>(path); }
  hf::Vec3 at(const std::string& path) { return obj(path).transform().position(); }

  hf::test::TempFolder folder;
  hf::NavigationSystem* nav = nullptr;
};
